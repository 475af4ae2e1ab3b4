#!/usr/bin/env python3
"""The money rules of invoices and receipts, worked with Python's decimal numbers.

Reads one JSON object a line from standard input and writes one a line to standard output,
every amount as a text with two decimals:
  {"invoice": {"discount": "10", "small": false, "lines": [[qty, price, vat, discount], ...]}}
    -> {"subtotal", "discount", "net", "vat": [[rate, amount], ...], "vatTotal", "gross"}
  {"receipt": {"gross": "0.87", "rate": "20"}}
    -> {"vat", "net"}
Numbers come as decimal texts. Rounding is to cents with halves away from zero.
"""
import json
import sys
from decimal import ROUND_HALF_UP, Decimal, getcontext

getcontext().prec = 60
CENT = Decimal("0.01")
MICRO = Decimal("0.000001")


def cents(value):
    return value.quantize(CENT, rounding=ROUND_HALF_UP)


def text(value):
    amount = cents(value)
    return str(amount if amount != 0 else Decimal("0.00"))  # no "-0.00"


def invoice(data):
    discount_percent = Decimal(data["discount"]).quantize(MICRO, rounding=ROUND_HALF_UP)
    groups = []  # [rate, lines] in the order of first occurrence
    subtotal = Decimal(0)
    for qty, price, vat, line_discount in data["lines"]:
        qty = Decimal(qty).quantize(MICRO, rounding=ROUND_HALF_UP)
        price = Decimal(price).quantize(MICRO, rounding=ROUND_HALF_UP)
        amount = cents(qty * price)
        net = amount - cents(amount * Decimal(line_discount) / 100)
        subtotal += net
        rate = Decimal(0) if data["small"] else Decimal(vat)
        for group in groups:
            if group[0] == rate:
                group[1] += net
                break
        else:
            groups.append([rate, net])
    discount = cents(subtotal * discount_percent / 100)
    net = subtotal - discount
    allowances = [Decimal(0)] * len(groups)
    if discount != 0 and groups:
        largest = 0
        for i, (_, lines) in enumerate(groups):
            allowances[i] = cents(discount * lines / subtotal)
            if abs(lines) > abs(groups[largest][1]):
                largest = i
        allowances[largest] += discount - sum(allowances)
    vat = []
    vat_total = Decimal(0)
    for (rate, lines), allowance in zip(groups, allowances):
        amount = cents((lines - allowance) * rate / 100)
        vat_total += amount
        if rate != 0:
            vat.append([format(rate.normalize(), "f"), text(amount)])
    return {
        "subtotal": text(subtotal),
        "discount": text(discount),
        "net": text(net),
        "vat": vat,
        "vatTotal": text(vat_total),
        "gross": text(net + vat_total),
    }


def receipt(data):
    gross = cents(Decimal(data["gross"]))
    rate = Decimal(data["rate"])
    vat = cents(gross * rate / (100 + rate)) if rate > 0 else Decimal(0)
    return {"vat": text(vat), "net": text(gross - vat)}


for line in sys.stdin:
    item = json.loads(line)
    if "invoice" in item:
        print(json.dumps(invoice(item["invoice"])))
    else:
        print(json.dumps(receipt(item["receipt"])))
