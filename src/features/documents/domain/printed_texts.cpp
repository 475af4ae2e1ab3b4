/*
 * Looks up the fixed words of printed documents by key and language in a constant table.
 * printedText() walks the rows until the key matches, then picks the column for the language and
 * converts it to a QString. Placeholders such as {date} come back unreplaced, so filling them in
 * is left to the caller.
 */
#include "features/documents/domain/printed_texts.h"

namespace ostrelo {

namespace {

// One row holds a text in all three languages. The pointers refer to string literals, so nothing
// has to be freed and the table can be constexpr.
struct Wording {
    PrintedText key;
    const char* en;
    const char* de;
    const char* sq;
};

// Rows are found by key and not by position, so their order need not follow the enum. A new
// PrintedText value needs a row here, or its lookup yields an empty string. If a key stood in two
// rows, the first would win. A placeholder has to be spelled the same in each language of a row,
// because the caller replaces it by name.
constexpr Wording wordings[] = {
    {PrintedText::InvoiceTitle, "Invoice", "Rechnung", "Faturë"},
    {PrintedText::OfferTitle, "Quote", "Angebot", "Ofertë"},
    {PrintedText::InvoiceNumber, "Invoice number", "Rechnungsnummer", "Numri i faturës"},
    {PrintedText::InvoiceDate, "Invoice date", "Rechnungsdatum", "Data e faturës"},
    {PrintedText::Due, "Due", "Fällig am", "Afati"},
    {PrintedText::CustomerNumber, "Customer number", "Kundennummer", "Numri i klientit"},
    {PrintedText::Reference, "Reference / order number", "Referenz / Auftragsnummer",
     "Referenca / numri i porosisë"},
    {PrintedText::ServicePeriod, "Service period", "Leistungszeitraum", "Periudha e shërbimit"},
    {PrintedText::QuoteNumber, "Quote number", "Angebotsnummer", "Numri i ofertës"},
    {PrintedText::QuoteDate, "Quote date", "Angebotsdatum", "Data e ofertës"},
    {PrintedText::ValidUntil, "Valid until", "Gültig bis", "E vlefshme deri"},
    {PrintedText::Subtotal, "Subtotal", "Zwischensumme", "Nëntotali"},
    {PrintedText::Discount, "Discount", "Rabatt", "Zbritje"},
    {PrintedText::Net, "Net", "Netto", "Neto"},
    {PrintedText::Vat, "VAT", "MwSt.", "TVSH"},
    {PrintedText::Total, "Total", "Gesamt", "Gjithsej"},
    {PrintedText::ColumnNumber, "No.", "Pos.", "Nr."},
    {PrintedText::ColumnDescription, "Description", "Beschreibung", "Përshkrimi"},
    {PrintedText::ColumnQuantity, "Quantity", "Menge", "Sasia"},
    {PrintedText::ColumnUnitPrice, "Unit price", "Einzelpreis", "Çmimi për njësi"},
    {PrintedText::ColumnVat, "VAT", "MwSt.", "TVSH"},
    {PrintedText::ColumnAmount, "Amount", "Betrag", "Shuma"},
    {PrintedText::PaymentNote, "Payable within {n} days without deduction by {date}.",
     "Zahlbar innerhalb von {n} Tagen ohne Abzug bis {date}.",
     "E pagueshme brenda {n} ditësh pa zbritje deri më {date}."},
    {PrintedText::SmallBusinessNote, "VAT exempt — small business under § 6 (1) 27 UStG.",
     "Umsatzsteuerbefreit — Kleinunternehmer gemäß § 6 Abs. 1 Z 27 UStG.",
     "I liruar nga TVSH — biznes i vogël sipas § 6 Abs. 1 Z 27 UStG."},
    {PrintedText::OfferValidityNote,
     "This quote is valid until {date}. We look forward to your order.",
     "Dieses Angebot ist gültig bis {date}. Wir freuen uns auf Ihren Auftrag.",
     "Kjo ofertë vlen deri më {date}. Presim porosinë tuaj."},
    {PrintedText::CancellationTitle, "Cancellation invoice", "Stornorechnung", "Faturë anulimi"},
    {PrintedText::CancelledInvoice, "Cancels invoice", "Storno zu Rechnung", "Anulon faturën"},
    {PrintedText::CancellationNote,
     "Cancellation of invoice {number} of {date}. Its amounts are reversed in full.",
     "Storno der Rechnung {number} vom {date}. Ihre Beträge werden vollständig aufgehoben.",
     "Anulim i faturës {number} të datës {date}. Shumat e saj anulohen plotësisht."},
    {PrintedText::ProofMark, "DRAFT — not an invoice", "ENTWURF — keine Rechnung",
     "PROJEKT — nuk është faturë"},
};

} // namespace

// The search is linear, and a new QString is built on each call.
QString printedText(PrintedText text, const QString& language) {
    for (const Wording& wording : wordings) {
        if (wording.key != text)
            continue;
        // The comparison is exact and case-sensitive: "en" gives English, while "EN" or "en-GB"
        // falls through to German. The texts contain letters outside ASCII, as in "Fällig am", so
        // they are decoded as UTF-8.
        if (language == QLatin1String("en"))
            return QString::fromUtf8(wording.en);
        if (language == QLatin1String("sq"))
            return QString::fromUtf8(wording.sq);
        // German is the fallback and not an error: Net with "fr" returns "Netto".
        return QString::fromUtf8(wording.de);
    }
    // Reached only when no row has the key.
    return QString();
}

} // namespace ostrelo
