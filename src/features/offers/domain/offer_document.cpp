/*
 * Turns a quote into the generic business document that is printed and mailed: heading facts,
 * lines, totals and closing notes, in that order. Nothing is stored or looked up; all input comes
 * through the parameters. The validity date appears both as a fact and in a note and is computed
 * once, 30 days after the quote's date: 1 March gives 31 March.
 */
#include "features/offers/domain/offer_document.h"

#include "core/utils/formatting.h"
#include "features/documents/domain/document_money.h"
#include "features/documents/domain/printed_texts.h"

namespace ostrelo {

BusinessDocument offerDocument(const QString& language, const Offer& offer,
                               const std::optional<Customer>& customer, const QString& closingText,
                               bool smallBusiness) {
    const auto t = [&language](PrintedText text) { return printedText(text, language); };
    const auto date = [&language](QDate d) { return formatShortDateFor(language, d); };
    // Calendar days, like the due date of an invoice.
    const QDate validUntil = offer.date.addDays(30);

    BusinessDocument document;
    document.title = documentTitle(t(PrintedText::OfferTitle), offer.number);
    document.intro = offer.title;
    document.recipientName = offer.customerName;
    document.design = DocumentDesign::standard();
    document.showVatColumn = false;

    document.facts = {
        {t(PrintedText::QuoteNumber), offer.number},
        {t(PrintedText::QuoteDate), date(offer.date)},
        {t(PrintedText::ValidUntil), date(validUntil)},
    };
    // The row is left out when there is no number to print, so no label stands without a value.
    if (const QString number = printedCustomerNumber(customer); !number.isEmpty())
        document.facts.append({t(PrintedText::CustomerNumber), number});

    // Lines with a blank title are printed too, unlike in `offerToSave`, because their amounts
    // count in the total below.
    for (const OfferPosition& position : offer.positions) {
        QStringList parts;
        if (const QString title = position.title.trimmed(); !title.isEmpty())
            parts << title;
        if (const QString description = position.description.trimmed(); !description.isEmpty())
            parts << description;
        DocumentLine line;
        line.description = parts.join(QLatin1Char('\n'));
        line.quantity = boundedQuantity(position.quantity);
        line.unit = position.unit;
        line.unitPrice = boundedUnitPrice(position.unitPrice);
        // Comes from the same `lineAmount` result that `Offer::total` sums, so the printed amounts
        // match the net.
        line.amount = position.amount();
        document.lines.append(line);
    }

    // Net, VAT and gross, as on the invoice made from it.
    const OfferTotals totals = offerTotals(offer, smallBusiness);
    // At rate 0 the VAT is 0 and net equals gross, so the total row alone is enough.
    if (totals.vatRate > 0) {
        document.totals.append({t(PrintedText::Net), totals.net, false});
        document.totals.append({t(PrintedText::Vat) + QLatin1Char(' ') +
                                    printedPercent(totals.vatRate) + QStringLiteral(" %"),
                                totals.vat, false});
    }
    document.totals.append({t(PrintedText::Total), totals.gross, true});

    // The date is put in after translation, so each language can place `{date}` where its sentence
    // needs it.
    document.notes.append(
        t(PrintedText::OfferValidityNote).replace(QStringLiteral("{date}"), date(validUntil)));
    if (smallBusiness)
        document.notes.append(t(PrintedText::SmallBusinessNote));
    if (const QString closing = closingText.trimmed(); !closing.isEmpty())
        document.notes.append(closing);
    return document;
}

} // namespace ostrelo
