/*
 * Translates a Company to and from JSON rows, and wraps that translation in the codec for the
 * local store. One table of field and column pairs drives both directions for the texts, while
 * flags and the logo path are handled by name. The codec builds on the two row functions: encoding
 * adds the columns that the profile row leaves out, and decoding adds the logo bytes that a row
 * cannot hold.
 */
#include "features/company/data/company_rows.h"

#include "core/data/row_reading.h"

#include <QCryptographicHash>

namespace ostrelo {

namespace {
// Field → column of every profile text.
struct TextColumn {
    // A pointer to member, so one loop can read or write this field on whichever Company it is
    // given.
    QString Company::*field;
    const char* column;
};
// A text listed here is both written by companyProfileRow and read by companyFromRow. The
// notification address is not listed, so saving a profile leaves that column alone.
const TextColumn kTexts[] = {
    {&Company::name, "name"},
    {&Company::street, "street"},
    {&Company::postalCode, "postal_code"},
    {&Company::city, "city"},
    {&Company::country, "country"},
    {&Company::email, "email"},
    {&Company::phone, "phone"},
    {&Company::website, "website"},
    {&Company::vatId, "vat_id"},
    {&Company::taxNumber, "tax_number"},
    {&Company::iban, "iban"},
    {&Company::bic, "bic"},
    {&Company::bankName, "bank_name"},
    {&Company::invoiceFooter, "invoice_footer"},
    {&Company::invoicePrefix, "invoice_prefix"},
    {&Company::industry, "industry"},
    {&Company::teamSize, "team_size"},
    {&Company::accentColor, "accent_color"},
};
} // namespace

QJsonObject companyProfileRow(const Company& company) {
    QJsonObject row;
    for (const TextColumn& text : kTexts)
        row.insert(QLatin1String(text.column), (company.*text.field).trimmed());
    row.insert(QStringLiteral("is_small_business"), company.isSmallBusiness);
    row.insert(QStringLiteral("setup_done"), company.setupDone);
    row.insert(QStringLiteral("e_invoicing"), company.sendsEInvoices);
    // This column and the next get fixed values: no field of Company feeds them, and
    // companyFromRow does not read them.
    row.insert(QStringLiteral("send_document_copy"), true);
    row.insert(QStringLiteral("document_copy_email"), QString());
    return row;
}

Company companyFromRow(const QJsonObject& data) {
    Company company;
    for (const TextColumn& text : kTexts)
        company.*text.field = row::text(data, QLatin1String(text.column));
    // Replaces the name that the loop has just set, because the name is the one text read as
    // required.
    company.name = row::requiredText(data, QLatin1StringView("name"), "companies");
    company.isSmallBusiness = row::flag(data, QLatin1StringView("is_small_business"), false);
    company.setupDone = row::flag(data, QLatin1StringView("setup_done"), false);
    company.sendsEInvoices = row::flag(data, QLatin1StringView("e_invoicing"), false);
    company.logoPath = row::optionalText(data, QLatin1StringView("logo_path"));
    company.notificationEmail = row::text(data, QLatin1StringView("notification_email"));
    company.notificationsEnabled =
        row::flag(data, QLatin1StringView("notifications_enabled"), true);
    return company;
}

RecordCodec<Company> companyRecords() {
    // The profile row lacks the notification columns and the logo path, so they are added here;
    // without them companyFromRow would fall back to its defaults when the record is read again.
    const auto encode = [](const Company& company) {
        StoredRecord record{QStringLiteral("company"), companyProfileRow(company), {}};
        record.data.insert(QStringLiteral("notification_email"), company.notificationEmail);
        record.data.insert(QStringLiteral("notifications_enabled"), company.notificationsEnabled);
        record.data.insert(QStringLiteral("logo_path"), row::textOrNull(company.logoPath));
        // The bytes go into the blobs, and the row keeps only their name: "logo-" and the 64 hex
        // digits of the SHA-256 hash. The same image gets the same name again, a changed one gets
        // a new name. An empty logo counts as none and leaves no "logo" entry.
        if (company.hasLogo()) {
            const QString name =
                QStringLiteral("logo-") +
                QString::fromLatin1(
                    QCryptographicHash::hash(*company.logo, QCryptographicHash::Sha256).toHex());
            record.data.insert(QStringLiteral("logo"), name);
            record.blobs.insert(name, *company.logo);
        }
        return record;
    };
    const auto decode = [](const StoredRecord& record) {
        Company company = companyFromRow(record.data);
        const QString logo = row::text(record.data, QLatin1StringView("logo"));
        const auto bytes = record.blobs.constFind(logo);
        // A record without a logo name, or with a name that has no blob, still decodes; the
        // company then just has no logo.
        if (!logo.isEmpty() && bytes != record.blobs.constEnd())
            company.logo = *bytes;
        return company;
    };
    // The id function ignores its argument, so there is one record, and saving again addresses the
    // same one.
    return RecordCodec<Company>{QStringLiteral("company"),
                                [](const Company&) { return QStringLiteral("company"); }, encode,
                                decode};
}

} // namespace ostrelo
