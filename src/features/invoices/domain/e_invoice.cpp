/*
 * Turns an invoice into CII XML and lists the data that an e-invoice would lack. A caller asks
 * eInvoiceGaps first and calls ciiInvoiceXml only when the list is empty, because the writer
 * checks little itself. ciiInvoiceXml hands the invoice, or the credit note content of a
 * cancellation, to CiiWriter, which computes totals and tax groups once and then streams the
 * document front to back through one shared XML stream. Elements come out in the order the helpers
 * are called, and the CII schema fixes that order, so moving a call or a block can make the
 * document invalid.
 */
#include "features/invoices/domain/e_invoice.h"

#include "core/utils/formatting.h"
#include "features/documents/domain/document_money.h"
#include "features/documents/domain/printed_texts.h"
#include "features/invoices/domain/invoice_issue.h"
#include "features/invoices/domain/invoice_totals.h"

#include <QBuffer>
#include <QXmlStreamWriter>
#include <cmath>

namespace ostrelo {

namespace {

// XML readers recognise an element by its namespace URI and not by its prefix, so these four
// strings must match the CII schema character for character.
const QString kRsm = QStringLiteral("urn:un:unece:uncefact:data:standard:CrossIndustryInvoice:100");
const QString kRam = QStringLiteral(
    "urn:un:unece:uncefact:data:standard:ReusableAggregateBusinessInformationEntity:100");
const QString kUdt = QStringLiteral("urn:un:unece:uncefact:data:standard:UnqualifiedDataType:100");
const QString kQdt = QStringLiteral("urn:un:unece:uncefact:data:standard:QualifiedDataType:100");

// Text of spaces only counts as missing. The gap check and the writer share this test, so a field
// reported as a gap is the same one the writer treats as empty.
bool blank(const QString& text) {
    return text.trimmed().isEmpty();
}

// All three parts are needed; one blank part makes the whole address incomplete. The country is
// not looked at here, because it must also have a known code and is checked through countryCode.
bool hasAddress(const QString& street, const QString& postalCode, const QString& city) {
    return !blank(street) && !blank(postalCode) && !blank(city);
}

// An amount with two decimals and a point ("1234.50").
QString amount(double value) {
    // QString::number ignores the user's locale, so the decimal separator stays a point on a
    // German system too.
    return QString::number(cents(value), 'f', 2);
}

// The VAT category of a position: exempt for a small business, zero-rated at 0 %, else the
// standard category.
QString taxCategory(const Invoice& invoice, double rate) {
    // Asked before the rate, because taxRate gives 0 for a small business and the next line would
    // then answer "Z" instead of "E".
    if (invoice.isSmallBusiness)
        return QStringLiteral("E");
    return rate == 0 ? QStringLiteral("Z") : QStringLiteral("S");
}

// The rate a line states. A small business charges no VAT whatever its positions hold: a position
// with vatRate 20 is written with rate 0 and category "E".
double taxRate(const Invoice& invoice, const InvoicePosition& position) {
    return invoice.isSmallBusiness ? 0 : boundedPercent(position.vatRate);
}

// One VAT category of the invoice: a group of the totals with its category code.
struct TaxGroup {
    QString category;
    VatGroup amounts;
};

// The invoice's VAT categories, one for each group of its totals and in their order.
QList<TaxGroup> taxGroups(const Invoice& invoice, const InvoiceTotals& totals) {
    QList<TaxGroup> groups;
    // Lines and groups both get their code from taxCategory, so a line and the group with its rate
    // carry the same category.
    for (const VatGroup& group : totals.groups)
        groups.append(TaxGroup{taxCategory(invoice, group.rate), group});
    return groups;
}

// Writes one invoice as one document. It keeps references to the invoice, customer and company, so
// these must outlive the writer. The private helpers append to m_xml at its current position; each
// leaves the nesting depth as it found it, except open() and close(), which have to be paired by
// the caller.
class CiiWriter {
public:
    CiiWriter(const Invoice& invoice, const Customer& customer, const Company& company,
              EInvoiceProfile profile, const QString& language)
        : m_invoice(invoice)
        , m_customer(customer)
        , m_company(company)
        , m_profile(profile)
        , m_language(language)
        , m_totals(invoiceTotals(invoice))
        , m_groups(taxGroups(invoice, m_totals)) {}

    QByteArray write() {
        QByteArray bytes;
        // The stream writes through this local buffer into `bytes`, so the helpers may use m_xml
        // only while write() is running.
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        m_xml.setDevice(&buffer);
        m_xml.setAutoFormatting(true);
        m_xml.writeStartDocument();
        // Declared before any element is open, the namespaces attach to the root. The elements
        // below then use the short prefixes and need no declarations of their own.
        m_xml.writeNamespace(kRsm, QStringLiteral("rsm"));
        m_xml.writeNamespace(kQdt, QStringLiteral("qdt"));
        m_xml.writeNamespace(kRam, QStringLiteral("ram"));
        m_xml.writeNamespace(kUdt, QStringLiteral("udt"));
        m_xml.writeStartElement(kRsm, QStringLiteral("CrossIndustryInvoice"));
        context();
        document();
        m_xml.writeStartElement(kRsm, QStringLiteral("SupplyChainTradeTransaction"));
        for (qsizetype i = 0; i < m_invoice.positions.size(); ++i)
            line(int(i) + 1, m_invoice.positions[i]);
        // The schema expects the lines first, then agreement, delivery and settlement in exactly
        // this sequence.
        agreement();
        delivery();
        settlement();
        m_xml.writeEndElement(); // SupplyChainTradeTransaction
        m_xml.writeEndElement(); // CrossIndustryInvoice
        m_xml.writeEndDocument();
        return bytes;
    }

private:
    QString t(PrintedText text) const { return printedText(text, m_language); }

    // Starts an element in the `ram` namespace, where most of the document lives. Elements of the
    // other namespaces, and those with attributes, are started on m_xml directly.
    void open(const char* name) { m_xml.writeStartElement(kRam, QLatin1String(name)); }
    // Ends the innermost open element whatever its name. A missing or extra call therefore shifts
    // everything after it to the wrong level without an error here.
    void close() { m_xml.writeEndElement(); }
    void text(const char* name, const QString& value) {
        m_xml.writeTextElement(kRam, QLatin1String(name), value);
    }
    void money(const char* name, double value) { text(name, amount(value)); }
    // Format "102" means year, month and day without separators: 7 March 2025 becomes 20250307. An
    // invalid QDate would give an empty text, which is why settlement() tests the service dates
    // and the cancelled invoice's date before writing them.
    void date(const char* name, QDate value) {
        open(name);
        m_xml.writeStartElement(kUdt, QStringLiteral("DateTimeString"));
        m_xml.writeAttribute(QStringLiteral("format"), QStringLiteral("102"));
        m_xml.writeCharacters(value.toString(QStringLiteral("yyyyMMdd")));
        m_xml.writeEndElement();
        close();
    }
    // The same element serves deductions and surcharges, and this flag tells them apart: false is
    // an allowance, true a charge. Both callers write discounts and pass false.
    void indicator(bool charge) {
        open("ChargeIndicator");
        m_xml.writeTextElement(kUdt, QStringLiteral("Indicator"),
                               charge ? QStringLiteral("true") : QStringLiteral("false"));
        close();
    }

    void context() {
        m_xml.writeStartElement(kRsm, QStringLiteral("ExchangedDocumentContext"));
        open("GuidelineSpecifiedDocumentContextParameter");
        // This ID tells the receiver which rule set to check the document against. XRechnung names
        // EN 16931 first and its own guideline after "#compliant#", as it narrows the base
        // standard.
        text("ID", m_profile == EInvoiceProfile::XRechnung
                       ? QStringLiteral("urn:cen.eu:en16931:2017#compliant#"
                                        "urn:xeinkauf.de:kosit:xrechnung_3.0")
                       : QStringLiteral("urn:cen.eu:en16931:2017"));
        close();
        m_xml.writeEndElement();
    }

    void document() {
        m_xml.writeStartElement(kRsm, QStringLiteral("ExchangedDocument"));
        text("ID", m_invoice.number.trimmed());
        // A cancellation invoice is a credit note (381) of the invoice it reverses: its
        // amounts are stated as the original's, the type says they are taken back.
        text("TypeCode", m_invoice.cancels ? QStringLiteral("381") : QStringLiteral("380"));
        date("IssueDateTime", m_invoice.date);
        // Blank texts are dropped so that no empty note is written, and the small business note
        // comes last. A blank header, a footer and a small business give two IncludedNote
        // elements: footer, then legal note.
        QStringList notes;
        for (const QString& note : {m_invoice.headerText, m_invoice.footerText})
            if (!blank(note))
                notes << note.trimmed();
        if (m_invoice.isSmallBusiness)
            notes << t(PrintedText::SmallBusinessNote);
        for (const QString& note : notes) {
            open("IncludedNote");
            text("Content", note);
            close();
        }
        m_xml.writeEndElement();
    }

    void line(int number, const InvoicePosition& position) {
        const PositionAmounts amounts = positionAmounts(position);
        const double rate = taxRate(m_invoice, position);
        // An unknown unit falls back to the code for pieces. For "Rolle" the line carries C62 here
        // and the word "Rolle" in the note below; a blank unit gets C62 and no note.
        const QString code = unitCode(position.unit);
        open("IncludedSupplyChainTradeLineItem");
        open("AssociatedDocumentLineDocument");
        text("LineID", QString::number(number));
        if (!blank(position.unit) && !knownUnitCode(position.unit)) {
            // A unit without a code of its own keeps its text with the line.
            open("IncludedNote");
            text("Content", position.unit.trimmed());
            close();
        }
        close();
        open("SpecifiedTradeProduct");
        // A line must name its product, so a blank description is replaced by a dash instead of
        // leaving the element empty.
        text("Name",
             blank(position.description) ? QStringLiteral("—") : position.description.trimmed());
        close();
        open("SpecifiedLineTradeAgreement");
        open("NetPriceProductTradePrice");
        // Unit price, quantity and percentages go through exactDecimalText and not money(), whose
        // two fixed decimals could not hold a price such as 0.125. The bounded values are used
        // here so that the line does not state an unbounded input.
        text("ChargeAmount", exactDecimalText(boundedUnitPrice(position.unitPrice), 2));
        close();
        close();
        open("SpecifiedLineTradeDelivery");
        m_xml.writeStartElement(kRam, QStringLiteral("BilledQuantity"));
        m_xml.writeAttribute(QStringLiteral("unitCode"), code);
        m_xml.writeCharacters(exactDecimalText(boundedQuantity(position.quantity), 0));
        m_xml.writeEndElement();
        close();
        open("SpecifiedLineTradeSettlement");
        open("ApplicableTradeTax");
        text("TypeCode", QStringLiteral("VAT"));
        text("CategoryCode", taxCategory(m_invoice, rate));
        text("RateApplicablePercent", exactDecimalText(rate, 0));
        close();
        // A line discount is written with its percentage, its base and its amount, so the receiver
        // can recompute the total. With an amount of 200, a discount of 20 and a net of 180, the
        // line states basis 200.00, actual 20.00 and, further down, LineTotalAmount 180.00.
        // Without a discount the block is left out.
        if (amounts.discount != 0) {
            open("SpecifiedTradeAllowanceCharge");
            indicator(false);
            text("CalculationPercent",
                 exactDecimalText(boundedPercent(position.discountPercent), 0));
            money("BasisAmount", amounts.amount);
            money("ActualAmount", amounts.discount);
            text("Reason", t(PrintedText::Discount));
            close();
        }
        open("SpecifiedTradeSettlementLineMonetarySummation");
        money("LineTotalAmount", amounts.net);
        close();
        close();
        close();
    }

    // Shared by seller and buyer. Blank parts are skipped, but CountryID is written in every case
    // and would be empty for a country that countryCode does not know. SellerCountry and
    // BuyerCountry in eInvoiceGaps catch that beforehand.
    void address(const QString& street, const QString& postalCode, const QString& city,
                 const QString& country) {
        open("PostalTradeAddress");
        if (!blank(postalCode))
            text("PostcodeCode", postalCode.trimmed());
        if (!blank(street))
            text("LineOne", street.trimmed());
        if (!blank(city))
            text("CityName", city.trimmed());
        text("CountryID", countryCode(country));
        close();
    }

    // The party's electronic address, with scheme "EM" for e-mail. A blank address writes nothing
    // at all, since an identifier without content would be invalid.
    void email(const QString& address) {
        if (blank(address))
            return;
        open("URIUniversalCommunication");
        m_xml.writeStartElement(kRam, QStringLiteral("URIID"));
        m_xml.writeAttribute(QStringLiteral("schemeID"), QStringLiteral("EM"));
        m_xml.writeCharacters(address.trimmed());
        m_xml.writeEndElement();
        close();
    }

    // The scheme says what kind of number follows: "VA" for a VAT ID, "FC" for a tax number. The
    // caller must make sure that the id is not blank.
    void taxRegistration(const QString& id, const char* scheme) {
        open("SpecifiedTaxRegistration");
        m_xml.writeStartElement(kRam, QStringLiteral("ID"));
        m_xml.writeAttribute(QStringLiteral("schemeID"), QLatin1String(scheme));
        m_xml.writeCharacters(id.trimmed());
        m_xml.writeEndElement();
        close();
    }

    void agreement() {
        open("ApplicableHeaderTradeAgreement");
        if (!blank(m_invoice.reference))
            text("BuyerReference", m_invoice.reference.trimmed());
        open("SellerTradeParty");
        text("Name", m_company.name.trimmed());
        // The company profile supplies no separate contact person here, so the company's name
        // stands in as PersonName. One of phone and e-mail is enough to write the contact; only
        // XRechnung demands both, and eInvoiceGaps checks that.
        if (!blank(m_company.phone) || !blank(m_company.email)) {
            open("DefinedTradeContact");
            text("PersonName", m_company.name.trimmed());
            if (!blank(m_company.phone)) {
                open("TelephoneUniversalCommunication");
                text("CompleteNumber", m_company.phone.trimmed());
                close();
            }
            if (!blank(m_company.email)) {
                open("EmailURIUniversalCommunication");
                text("URIID", m_company.email.trimmed());
                close();
            }
            close();
        }
        address(m_company.street, m_company.postalCode, m_company.city, m_company.country);
        email(m_company.email);
        // Only one registration is written, and the VAT ID wins. The tax number is used when the
        // VAT ID is blank, matching the SellerTaxId gap, which is reported only if both are blank.
        if (!blank(m_company.vatId))
            taxRegistration(m_company.vatId, "VA");
        else if (!blank(m_company.taxNumber))
            taxRegistration(m_company.taxNumber, "FC");
        close();
        open("BuyerTradeParty");
        text("Name", m_customer.displayName().trimmed());
        // A customer who is a person gets no separate contact, even when contactPerson is filled.
        const QString contact = m_customer.kind == CustomerKind::Person
                                    ? QString()
                                    : m_customer.contactPerson.trimmed();
        if (!contact.isEmpty()) {
            open("DefinedTradeContact");
            text("PersonName", contact);
            close();
        }
        address(m_customer.street, m_customer.postalCode, m_customer.city, m_customer.country);
        email(m_customer.email);
        if (!blank(m_customer.vatId))
            taxRegistration(m_customer.vatId, "VA");
        close();
        close();
    }

    // The schema requires this element even when it has no content. The service period is stated
    // in settlement() as the billing period.
    void delivery() {
        open("ApplicableHeaderTradeDelivery");
        close();
    }

    void settlement() {
        open("ApplicableHeaderTradeSettlement");
        text("InvoiceCurrencyCode", QStringLiteral("EUR"));
        if (!blank(m_company.iban)) {
            open("SpecifiedTradeSettlementPaymentMeans");
            text("TypeCode", QStringLiteral("58")); // SEPA credit transfer
            open("PayeePartyCreditorFinancialAccount");
            // The IBAN must be written without the spaces people group it with: "at61 1904"
            // becomes "AT611904". remove() changes the string in place, so it works on a copy of
            // the company's value.
            text("IBANID", QString(m_company.iban).remove(QLatin1Char(' ')).toUpper());
            if (!blank(m_company.bankName))
                text("AccountName", m_company.name.trimmed());
            close();
            if (!blank(m_company.bic)) {
                open("PayeeSpecifiedCreditorFinancialInstitution");
                text("BICID", m_company.bic.trimmed().toUpper());
                close();
            }
            close();
        }
        // One VAT breakdown for each group of the totals. Only the exempt category "E" carries a
        // reason; a zero-rated group "Z" has rate 0 as well but gets none.
        for (const TaxGroup& group : m_groups) {
            open("ApplicableTradeTax");
            money("CalculatedAmount", group.amounts.vat);
            text("TypeCode", QStringLiteral("VAT"));
            if (group.category == QLatin1String("E"))
                text("ExemptionReason", t(PrintedText::SmallBusinessNote));
            money("BasisAmount", group.amounts.basis);
            text("CategoryCode", group.category);
            text("RateApplicablePercent", exactDecimalText(group.amounts.rate, 0));
            close();
        }
        // The period depends on its start: a start alone gives an open period, while an end alone
        // writes nothing.
        if (m_invoice.serviceFrom && m_invoice.serviceFrom->isValid()) {
            open("BillingSpecifiedPeriod");
            date("StartDateTime", *m_invoice.serviceFrom);
            if (m_invoice.serviceTo && m_invoice.serviceTo->isValid())
                date("EndDateTime", *m_invoice.serviceTo);
            close();
        }
        // A second pass over the same groups, because the schema places the allowances after all
        // VAT breakdowns and the period. The invoice discount is stated per VAT category so that
        // each taxable basis can be recomputed: a discount of 30 may appear as 20 in one group and
        // 10 in another. EN 16931 wants these parts to add up to AllowanceTotalAmount below.
        for (const TaxGroup& group : m_groups) {
            if (group.amounts.allowance == 0)
                continue;
            open("SpecifiedTradeAllowanceCharge");
            indicator(false);
            money("ActualAmount", group.amounts.allowance);
            text("Reason", t(PrintedText::Discount));
            open("CategoryTradeTax");
            text("TypeCode", QStringLiteral("VAT"));
            text("CategoryCode", group.category);
            text("RateApplicablePercent", exactDecimalText(group.amounts.rate, 0));
            close();
            close();
        }
        // The sentence for people and the date for machines both use this one value, so they
        // cannot name different days.
        const QDate due = m_invoice.effectiveDueDate();
        open("SpecifiedTradePaymentTerms");
        text("Description",
             t(PrintedText::PaymentNote)
                 .replace(QStringLiteral("{n}"), QString::number(m_invoice.paymentDays))
                 .replace(QStringLiteral("{date}"), formatShortDateFor(m_language, due)));
        date("DueDateDateTime", due);
        close();
        open("SpecifiedTradeSettlementHeaderMonetarySummation");
        // These sums must agree with each other and with the breakdown above, so they are taken
        // from m_totals and not added up again. For a subtotal of 200, discount 20, net 180 and
        // VAT 36 they read 200.00, 20.00, 180.00, 36.00 and 216.00.
        money("LineTotalAmount", m_totals.subtotal);
        if (m_totals.discount != 0)
            money("AllowanceTotalAmount", m_totals.discount);
        money("TaxBasisTotalAmount", m_totals.net);
        // Written by hand because the tax total needs its currency as an attribute, which money()
        // cannot add.
        m_xml.writeStartElement(kRam, QStringLiteral("TaxTotalAmount"));
        m_xml.writeAttribute(QStringLiteral("currencyID"), QStringLiteral("EUR"));
        m_xml.writeCharacters(amount(m_totals.vatTotal));
        m_xml.writeEndElement();
        money("GrandTotalAmount", m_totals.gross);
        // Equal to the grand total, as the document states no prepaid amount.
        money("DuePayableAmount", m_totals.gross);
        close();
        if (m_invoice.cancels) {
            // The preceding invoice (BG-3): its number and date.
            open("InvoiceReferencedDocument");
            text("IssuerAssignedID", m_invoice.cancels->number.trimmed());
            if (m_invoice.cancels->date.isValid()) {
                open("FormattedIssueDateTime");
                // This date belongs to the `qdt` namespace, so date(), which writes `udt`, cannot
                // be used.
                m_xml.writeStartElement(kQdt, QStringLiteral("DateTimeString"));
                m_xml.writeAttribute(QStringLiteral("format"), QStringLiteral("102"));
                m_xml.writeCharacters(m_invoice.cancels->date.toString(QStringLiteral("yyyyMMdd")));
                m_xml.writeEndElement();
                close();
            }
            close();
        }
        close();
    }

    const Invoice& m_invoice;
    const Customer& m_customer;
    const Company& m_company;
    EInvoiceProfile m_profile;
    QString m_language;
    // m_totals must stay declared before m_groups: members are initialised in declaration order,
    // and the groups are built from the totals.
    InvoiceTotals m_totals;
    QList<TaxGroup> m_groups;
    QXmlStreamWriter m_xml;
};

} // namespace

// Reads its input and writes nothing, so it can be called while the invoice is still being edited.
// The checks run in the order of the enum, which is also the order in which the user sees the
// texts.
QList<EInvoiceGap> eInvoiceGaps(const Invoice& invoice, const std::optional<Customer>& customer,
                                const Company& company, EInvoiceProfile profile) {
    QList<EInvoiceGap> gaps;
    if (blank(company.name))
        gaps << EInvoiceGap::SellerName;
    if (!hasAddress(company.street, company.postalCode, company.city))
        gaps << EInvoiceGap::SellerAddress;
    // A country that is filled in but not recognised is a gap too, because the XML can carry only
    // its code.
    if (countryCode(company.country).isEmpty())
        gaps << EInvoiceGap::SellerCountry;
    if (blank(company.vatId) && blank(company.taxNumber))
        gaps << EInvoiceGap::SellerTaxId;
    if (blank(company.iban))
        gaps << EInvoiceGap::SellerIban;
    // Both phone and e-mail are needed here, so one blank field is enough for the gap. The EN
    // 16931 profile does not ask for either.
    if (profile == EInvoiceProfile::XRechnung && (blank(company.phone) || blank(company.email)))
        gaps << EInvoiceGap::SellerContact;
    // Without a customer only that one gap is reported; the buyer's address and country can be
    // read only when the optional holds a value.
    if (!customer) {
        gaps << EInvoiceGap::Customer;
    } else {
        if (!hasAddress(customer->street, customer->postalCode, customer->city))
            gaps << EInvoiceGap::BuyerAddress;
        if (countryCode(customer->country).isEmpty())
            gaps << EInvoiceGap::BuyerCountry;
    }
    if (profile == EInvoiceProfile::XRechnung && blank(invoice.reference))
        gaps << EInvoiceGap::BuyerReference;
    if (invoice.positions.isEmpty())
        gaps << EInvoiceGap::Positions;
    return gaps;
}

// Looks the gap up in a table with one row for each enum value. A new EInvoiceGap needs a row
// here, otherwise its text is empty and eInvoiceGapsText shows an empty entry.
QString eInvoiceGapText(EInvoiceGap gap, const QString& language) {
    struct Wording {
        EInvoiceGap gap;
        const char* en;
        const char* de;
        const char* sq;
    };
    static const Wording wordings[] = {
        {EInvoiceGap::SellerName, "The company has no name (Company profile → Name).",
         "Die Firma hat keinen Namen (Firmenprofil → Name).",
         "Kompania nuk ka emër (Profili i kompanisë → Emri)."},
        {EInvoiceGap::SellerAddress,
         "The company's address is incomplete (Company profile → Street, Postal code, City).",
         "Die Adresse der Firma ist unvollständig (Firmenprofil → Straße, PLZ, Ort).",
         "Adresa e kompanisë është e paplotë (Profili i kompanisë → Rruga, Kodi postar, "
         "Qyteti)."},
        {EInvoiceGap::SellerCountry,
         "The company's country is missing or unknown (Company profile → Country).",
         "Das Land der Firma fehlt oder ist unbekannt (Firmenprofil → Land).",
         "Shteti i kompanisë mungon ose është i panjohur (Profili i kompanisë → Shteti)."},
        {EInvoiceGap::SellerTaxId,
         "The company has neither a VAT ID nor a tax number (Company profile → VAT ID or Tax "
         "number).",
         "Die Firma hat weder UID noch Steuernummer (Firmenprofil → UID oder Steuernummer).",
         "Kompania nuk ka as numër TVSH as numër tatimor (Profili i kompanisë → Numri i TVSH-së "
         "ose Numri tatimor)."},
        {EInvoiceGap::SellerIban, "The company has no IBAN to be paid to (Company profile → IBAN).",
         "Die Firma hat keine IBAN für die Zahlung (Firmenprofil → IBAN).",
         "Kompania nuk ka IBAN për pagesën (Profili i kompanisë → IBAN)."},
        {EInvoiceGap::SellerContact,
         "XRechnung needs the company's phone and e-mail (Company profile → Phone, E-mail).",
         "XRechnung braucht Telefon und E-Mail der Firma (Firmenprofil → Telefon, E-Mail).",
         "XRechnung kërkon telefonin dhe e-mailin e kompanisë (Profili i kompanisë → Telefoni, "
         "E-mail)."},
        {EInvoiceGap::Customer, "The invoice has no customer (Invoice → Customer).",
         "Die Rechnung hat keinen Kunden (Rechnung → Kunde).",
         "Fatura nuk ka klient (Fatura → Klienti)."},
        {EInvoiceGap::BuyerAddress,
         "The customer's address is incomplete (Customer → Street, Postal code, City).",
         "Die Adresse des Kunden ist unvollständig (Kunde → Straße, PLZ, Ort).",
         "Adresa e klientit është e paplotë (Klienti → Rruga, Kodi postar, Qyteti)."},
        {EInvoiceGap::BuyerCountry,
         "The customer's country is missing or unknown (Customer → Country).",
         "Das Land des Kunden fehlt oder ist unbekannt (Kunde → Land).",
         "Shteti i klientit mungon ose është i panjohur (Klienti → Shteti)."},
        {EInvoiceGap::BuyerReference,
         "XRechnung needs the buyer reference (Leitweg-ID) (Invoice → Reference / order number).",
         "XRechnung braucht die Käuferreferenz (Leitweg-ID) (Rechnung → Referenz / "
         "Auftragsnummer).",
         "XRechnung kërkon referencën e blerësit (Leitweg-ID) (Fatura → Referenca / numri i "
         "porosisë)."},
        {EInvoiceGap::Positions, "The invoice has no position (Invoice → Positions).",
         "Die Rechnung hat keine Position (Rechnung → Positionen).",
         "Fatura nuk ka asnjë pozicion (Fatura → Pozicionet)."},
    };
    // Any language other than "de" and "sq" gets the English text. The wordings are plain char
    // strings with umlauts and arrows, so they have to be decoded as UTF-8.
    for (const Wording& w : wordings)
        if (w.gap == gap)
            return QString::fromUtf8(language == QLatin1String("de")   ? w.de
                                     : language == QLatin1String("sq") ? w.sq
                                                                       : w.en);
    return {};
}

// The separator stands only between texts, not after the last one; an empty list gives an empty
// string.
QString eInvoiceGapsText(const QList<EInvoiceGap>& gaps, const QString& language,
                         const QString& separator) {
    QStringList texts;
    for (const EInvoiceGap gap : gaps)
        texts << eInvoiceGapText(gap, language);
    return texts.join(separator);
}

QByteArray ciiInvoiceXml(const Invoice& invoice, const Customer& customer, const Company& company,
                         EInvoiceProfile profile, const QString& language) {
    // A cancellation invoice holds the original's positions negated; as a credit note it
    // states them as they were.
    const Invoice stated = invoice.cancels ? creditNoteContent(invoice) : invoice;
    // The writer keeps references to its arguments but lives only for this statement, so `stated`,
    // `customer` and `company` all outlast it.
    return CiiWriter(stated, customer, company, profile, language).write();
}

} // namespace ostrelo
