#pragma once

#include "features/company/domain/company.h"
#include "features/customers/domain/customer.h"
#include "features/invoices/domain/e_invoice_codes.h"
#include "features/invoices/domain/invoice.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

namespace ostrelo {

// Electronic invoices after EN 16931 in the UN/CEFACT Cross Industry Invoice syntax (CII), as
// Factur-X / ZUGFeRD carry them inside a PDF and as XRechnung sends them alone. An addition to
// the printed invoice: its figures are those of `invoiceTotals(invoice)`, as on the screen and
// the printed page.

enum class EInvoiceProfile {
    En16931,   // Factur-X / ZUGFeRD, profile EN 16931 (COMFORT)
    XRechnung, // the German public-sector guideline 3.0 (needs the buyer reference)
};

// What an e-invoice needs and the invoice, its company or its customer lacks.
enum class EInvoiceGap {
    SellerName,
    SellerAddress,  // street, postal code and city of the company
    SellerCountry,  // a country the company profile names that has a known code
    SellerTaxId,    // VAT id, else tax number
    SellerIban,     // the account the invoice is paid to
    SellerContact,  // XRechnung: the company's phone and e-mail
    Customer,       // the invoice has no customer
    BuyerAddress,   // street, postal code and city of the customer
    BuyerCountry,   // a country of the customer that has a known code
    BuyerReference, // XRechnung: the reference (Leitweg-ID) of the invoice
    Positions,      // no position
};

// Every gap, in the order of the list above; none when the e-invoice can be written.
QList<EInvoiceGap> eInvoiceGaps(const Invoice& invoice, const std::optional<Customer>& customer,
                                const Company& company, EInvoiceProfile profile);
// What is missing and where it is filled in, in the language given ("de", "en", "sq").
QString eInvoiceGapText(EInvoiceGap gap, const QString& language);
// The texts of all the gaps, one after the other with `separator` between them.
QString eInvoiceGapsText(const QList<EInvoiceGap>& gaps, const QString& language,
                         const QString& separator = QStringLiteral("\n"));

// The invoice as CII XML (UTF-8). Only for an invoice without gaps (`eInvoiceGaps`): what is
// missing is left out, and the document would not pass the rules. `language` chooses the
// texts the document carries (the discount's reason, the payment terms, the exemption).
QByteArray ciiInvoiceXml(const Invoice& invoice, const Customer& customer, const Company& company,
                         EInvoiceProfile profile, const QString& language);

} // namespace ostrelo
