/*
 * Turns an invoice into the neutral document that is printed: title, facts, lines, totals and
 * closing notes, worded in the requested language. Line amounts and the totals come from the
 * invoice arithmetic in positionAmounts and invoiceTotals instead of being computed again here, so
 * the printed figures agree with it. Cancellation invoices and small-business invoices take the
 * same path and differ only in single rows and notes.
 */
#include "features/invoices/domain/invoice_document.h"

#include "core/utils/formatting.h"
#include "features/documents/domain/printed_texts.h"
#include "features/invoices/domain/invoice_totals.h"

namespace ostrelo {

BusinessDocument invoiceDocument(const QString& language, const Invoice& invoice,
                                 const std::optional<Customer>& customer) {
    const auto t = [&language](PrintedText text) { return printedText(text, language); };
    const auto date = [&language](QDate d) { return formatShortDateFor(language, d); };
    const QDate due = invoice.effectiveDueDate();

    BusinessDocument document;
    document.title = documentTitle(
        t(invoice.cancels ? PrintedText::CancellationTitle : PrintedText::InvoiceTitle),
        invoice.number);
    document.intro = invoice.headerText;
    document.recipientName = invoice.customerName;
    document.design = invoice.design;
    document.showVatColumn = true;

    // Facts are listed in the order they are added: number, date and due date are there for every
    // invoice, and the optional ones follow only when they have something to show.
    document.facts = {
        {t(PrintedText::InvoiceNumber), invoice.number},
        {t(PrintedText::InvoiceDate), date(invoice.date)},
        {t(PrintedText::Due), date(due)},
    };
    if (invoice.cancels) {
        QString cancelled = invoice.cancels->number;
        // Without a valid date the cancelled invoice is named by its number alone.
        if (invoice.cancels->date.isValid())
            cancelled += QStringLiteral(" · ") + date(invoice.cancels->date);
        document.facts.append({t(PrintedText::CancelledInvoice), cancelled});
    }
    if (const QString number = printedCustomerNumber(customer); !number.isEmpty())
        document.facts.append({t(PrintedText::CustomerNumber), number});
    if (const QString reference = invoice.reference.trimmed(); !reference.isEmpty())
        document.facts.append({t(PrintedText::Reference), reference});
    // The period hangs on its start: with only a start the single date is printed, and an end
    // without a start prints nothing.
    if (invoice.serviceFrom && invoice.serviceFrom->isValid()) {
        QString period = date(*invoice.serviceFrom);
        if (invoice.serviceTo && invoice.serviceTo->isValid())
            period += QStringLiteral(" – ") + date(*invoice.serviceTo);
        document.facts.append({t(PrintedText::ServicePeriod), period});
    }

    for (const InvoicePosition& position : invoice.positions) {
        DocumentLine line;
        line.description = position.description;
        // Quantity, price and rate go through the bounding helpers before they are shown, while
        // the amount is taken from the unmodified position, because positionAmounts does its own
        // arithmetic on it.
        line.quantity = boundedQuantity(position.quantity);
        line.unit = position.unit;
        line.unitPrice = boundedUnitPrice(position.unitPrice);
        // A small-business invoice charges no VAT, so its lines keep the default vatRate of
        // DocumentLine, whatever rate the position stores.
        if (!invoice.isSmallBusiness)
            line.vatRate = boundedPercent(position.vatRate);
        // This is the line's net after its own discount; the discount on the whole invoice appears
        // only among the totals.
        line.amount = positionAmounts(position).net;
        document.lines.append(line);
    }

    const InvoiceTotals totals = invoiceTotals(invoice);
    const double discountPercent = boundedPercent(invoice.discountPercent);
    // Subtotal and discount are shown only when there is a discount; otherwise the net row already
    // says the same. A subtotal of 200.00 with 10 % prints 200.00, −20.00 and net 180.00. On a
    // cancellation the signs turn: −200.00, +20.00 and −180.00.
    if (discountPercent > 0) {
        document.totals.append({t(PrintedText::Subtotal), totals.subtotal, false});
        document.totals.append({t(PrintedText::Discount) + QLatin1Char(' ') +
                                    printedPercent(discountPercent) + QStringLiteral(" %"),
                                -totals.discount, false});
    }
    document.totals.append({t(PrintedText::Net), totals.net, false});
    // Groups at 0 % are not in vatByRate, so they get no VAT row, and a small-business invoice has
    // none at all.
    for (const auto& [rate, amount] : totals.vatByRate)
        document.totals.append(
            {t(PrintedText::Vat) + QLatin1Char(' ') + printedPercent(rate) + QStringLiteral(" %"),
             amount, false});
    document.totals.append({t(PrintedText::Total), totals.gross, true});

    // A cancellation invoice asks for no payment.
    if (!invoice.cancels)
        document.notes.append(
            t(PrintedText::PaymentNote)
                .replace(QStringLiteral("{n}"), QString::number(invoice.paymentDays))
                .replace(QStringLiteral("{date}"), date(due)));
    if (invoice.isSmallBusiness)
        document.notes.append(t(PrintedText::SmallBusinessNote));
    if (const QString footer = invoice.footerText.trimmed(); !footer.isEmpty())
        document.notes.append(footer);
    return document;
}

} // namespace ostrelo
