/*
 * Turns an invoice or a quote into the same neutral BusinessDocument: title, facts, lines, totals
 * and notes. Labels and dates become text in the requested language here, while quantities, prices
 * and amounts stay numbers. The customer record adds only the customer number; the recipient's
 * name comes from the invoice or quote itself. documentColumns supplies the table headings
 * separately, and nothing is shared between calls.
 */
#include "features/print/domain/business_document.h"

#include "core/utils/formatting.h"
#include "features/invoices/domain/invoice_totals.h"
#include "features/print/domain/printed_texts.h"

#include <cmath>

namespace ostrelo {

// Formats a percentage for a label: 20 gives "20", 5.5 gives "5.50", and NaN or infinity gives
// "0".
QString printedPercent(double percent) {
    if (!std::isfinite(percent))
        return QStringLiteral("0");
    if (percent == std::trunc(percent))
        return QString::number(percent, 'f', 0);
    return QString::number(percent, 'f', 2);
}

namespace {

// Blank and missing numbers both come back empty, so callers need a single test to leave the fact
// out.
QString customerNumberOf(const std::optional<Customer>& customer) {
    return customer ? customer->customerNumber.trimmed() : QString();
}

// Trimming removes the joining blank when there is no number yet, which leaves the word alone.
QString withNumber(const QString& word, const QString& number) {
    return (word + QLatin1Char(' ') + number).trimmed();
}

} // namespace

BusinessDocument invoiceDocument(const QString& language, const Invoice& invoice,
                                 const std::optional<Customer>& customer) {
    const auto t = [&language](PrintedText text) { return printedText(text, language); };
    const auto date = [&language](QDate d) { return formatShortDateFor(language, d); };
    // Read once, so that the due date among the facts and the one in the payment note agree.
    const QDate due = invoice.effectiveDueDate();

    BusinessDocument document;
    document.title = withNumber(t(PrintedText::InvoiceTitle), invoice.number);
    document.intro = invoice.headerText;
    document.recipientName = invoice.customerName;
    document.design = invoice.design;
    document.showVatColumn = true;

    document.facts = {
        {t(PrintedText::InvoiceNumber), invoice.number},
        {t(PrintedText::InvoiceDate), date(invoice.date)},
        {t(PrintedText::Due), date(due)},
    };
    if (const QString number = customerNumberOf(customer); !number.isEmpty())
        document.facts.append({t(PrintedText::CustomerNumber), number});
    if (const QString reference = invoice.reference.trimmed(); !reference.isEmpty())
        document.facts.append({t(PrintedText::Reference), reference});
    // The period depends on a valid start. A start alone prints as one date, and an end without a
    // start prints nothing.
    if (invoice.serviceFrom && invoice.serviceFrom->isValid()) {
        QString period = date(*invoice.serviceFrom);
        if (invoice.serviceTo && invoice.serviceTo->isValid())
            period += QStringLiteral(" – ") + date(*invoice.serviceTo);
        document.facts.append({t(PrintedText::ServicePeriod), period});
    }

    for (const InvoicePosition& position : invoice.positions) {
        DocumentLine line;
        line.description = position.description;
        line.quantity = boundedQuantity(position.quantity);
        line.unit = position.unit;
        line.unitPrice = boundedUnitPrice(position.unitPrice);
        // For a small business the line keeps DocumentLine's default rate, although the position
        // may carry one.
        if (!invoice.isSmallBusiness)
            line.vatRate = boundedPercent(position.vatRate);
        line.amount = positionAmounts(position).net;
        document.lines.append(line);
    }

    const InvoiceTotals totals = invoiceTotals(invoice);
    const double discountPercent = boundedPercent(invoice.discountPercent);
    // Subtotal and discount appear only with a discount above 0; otherwise the totals begin with
    // the net row. The discount is negated for display: at 10 %, a discount of 20 becomes the row
    // "10 %" with -20.
    if (discountPercent > 0) {
        document.totals.append({t(PrintedText::Subtotal), totals.subtotal, false});
        document.totals.append({t(PrintedText::Discount) + QLatin1Char(' ') +
                                    printedPercent(discountPercent) + QStringLiteral(" %"),
                                -totals.discount, false});
    }
    document.totals.append({t(PrintedText::Net), totals.net, false});
    // One row for each entry of vatByRate, in its own order. If it is empty, the total directly
    // follows the net row.
    for (const auto& [rate, amount] : totals.vatByRate)
        document.totals.append(
            {t(PrintedText::Vat) + QLatin1Char(' ') + printedPercent(rate) + QStringLiteral(" %"),
             amount, false});
    // This is the one invoice row flagged true; the rows before it pass false.
    document.totals.append({t(PrintedText::Total), totals.gross, true});

    // The translated sentence carries the placeholders, so a language can put the days and the
    // date wherever its grammar needs them. A new translation must keep {n} and {date} spelled
    // exactly like this, or the values won't appear.
    document.notes.append(t(PrintedText::PaymentNote)
                              .replace(QStringLiteral("{n}"), QString::number(invoice.paymentDays))
                              .replace(QStringLiteral("{date}"), date(due)));
    if (invoice.isSmallBusiness)
        document.notes.append(t(PrintedText::SmallBusinessNote));
    if (const QString footer = invoice.footerText.trimmed(); !footer.isEmpty())
        document.notes.append(footer);
    return document;
}

// Follows the layout of invoiceDocument with fewer parts: no discount, net or VAT rows, only the
// total. Validity counts 30 days from the quote's date, so January 31 leads to March 2, or March 1
// in a leap year. An invalid date stays invalid through that step.
BusinessDocument offerDocument(const QString& language, const Offer& offer,
                               const std::optional<Customer>& customer,
                               const QString& closingText) {
    const auto t = [&language](PrintedText text) { return printedText(text, language); };
    const auto date = [&language](QDate d) { return formatShortDateFor(language, d); };
    // Calendar days, like the due date of an invoice.
    const QDate validUntil = offer.date.addDays(30);

    BusinessDocument document;
    document.title = withNumber(t(PrintedText::OfferTitle), offer.number);
    document.intro = offer.title;
    document.recipientName = offer.customerName;
    // A quote has no design of its own here, unlike an invoice, which passes its own on.
    document.design = DocumentDesign::standard();
    document.showVatColumn = false;

    document.facts = {
        {t(PrintedText::QuoteNumber), offer.number},
        {t(PrintedText::QuoteDate), date(offer.date)},
        {t(PrintedText::ValidUntil), date(validUntil)},
    };
    if (const QString number = customerNumberOf(customer); !number.isEmpty())
        document.facts.append({t(PrintedText::CustomerNumber), number});

    for (const OfferPosition& position : offer.positions) {
        QStringList parts;
        if (const QString title = position.title.trimmed(); !title.isEmpty())
            parts << title;
        if (const QString description = position.description.trimmed(); !description.isEmpty())
            parts << description;
        DocumentLine line;
        // Joining only the parts that have text avoids a stray line break when title or
        // description is blank. With both blank the line still prints, with an empty description.
        line.description = parts.join(QLatin1Char('\n'));
        line.quantity = boundedQuantity(position.quantity);
        line.unit = position.unit;
        line.unitPrice = boundedUnitPrice(position.unitPrice);
        line.amount = position.amount();
        document.lines.append(line);
    }

    document.totals.append({t(PrintedText::Total), offer.total(), true});

    // Uses the same date as the "valid until" fact, so the two can't differ.
    document.notes.append(
        t(PrintedText::OfferValidityNote).replace(QStringLiteral("{date}"), date(validUntil)));
    if (const QString closing = closingText.trimmed(); !closing.isEmpty())
        document.notes.append(closing);
    return document;
}

// The values are assigned by position and share one type, so a swapped pair would still compile
// and put headings over the wrong columns. The VAT heading is always filled; showVatColumn is set
// separately on the document.
DocumentColumns documentColumns(const QString& language) {
    const auto t = [&language](PrintedText text) { return printedText(text, language); };
    return DocumentColumns{t(PrintedText::ColumnNumber),   t(PrintedText::ColumnDescription),
                           t(PrintedText::ColumnQuantity), t(PrintedText::ColumnUnitPrice),
                           t(PrintedText::ColumnVat),      t(PrintedText::ColumnAmount)};
}

} // namespace ostrelo
