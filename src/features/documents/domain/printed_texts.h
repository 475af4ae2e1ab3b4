#pragma once

#include <QString>

namespace ostrelo {

// The words of printed offers and invoices. They are printed in the language passed to the
// builders (de, en or sq; German for any other code), never in the process's current one, so
// they live in this table rather than in the interface catalogue.
enum class PrintedText {
    InvoiceTitle,
    OfferTitle,
    InvoiceNumber,
    InvoiceDate,
    Due,
    CustomerNumber,
    Reference,
    ServicePeriod,
    QuoteNumber,
    QuoteDate,
    ValidUntil,
    Subtotal,
    Discount,
    Net,
    Vat,
    Total,
    ColumnNumber,
    ColumnDescription,
    ColumnQuantity,
    ColumnUnitPrice,
    ColumnVat,
    ColumnAmount,
    PaymentNote, // {n} days, {date}
    SmallBusinessNote,
    OfferValidityNote, // {date}
    CancellationTitle,
    CancelledInvoice,
    CancellationNote, // {number}, {date}
    ProofMark,        // on a draft printed to be checked
};

QString printedText(PrintedText text, const QString& language);

} // namespace ostrelo
