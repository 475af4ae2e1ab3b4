// An issued invoice stays as it left: the rules of the service's triggers keep_issued_invoice
// and keep_issued_positions, for the in-memory tables.
#include "support/fake_service/fake_service.h"
#include "support/fake_service/rest_grammar.h"

#include <QJsonArray>

namespace ostrelo::fake {

namespace {

// Decides whether a write to an invoice or one of its positions may go ahead, by comparing the row
// before and after it; other tables pass. Returning means allowed, while a refusal leaves through
// failRest with status 400, so the check belongs before the write is stored. An invoice counts as
// issued once issued_at holds a non-empty string, and positions find theirs through invoice_id.
bool issuedRow(const QJsonObject& invoice) {
    const QJsonValue at = invoice.value("issued_at");
    return at.isString() && !at.toString().isEmpty();
}

[[noreturn]] void refuseIssued(const QJsonObject& invoice) {
    failRest(400, "P0001",
             QStringLiteral("the invoice %1 was issued and can no longer be changed")
                 .arg(invoice.value("number").toString()));
}

// The same value as the database sees it: numbers by value, JSON by content.
bool sameValue(const QJsonValue& a, const QJsonValue& b) {
    // NaN equals nothing, so a number never matches a non-number: 19 and 19.0 are the same, 19 and
    // "19" or null are not.
    if (a.isDouble() || b.isDouble())
        return a.toDouble(qQNaN()) == b.toDouble(qQNaN()) || (a.isNull() && b.isNull());
    // A column the row lacks counts as null.
    if ((a.isNull() || a.isUndefined()) && (b.isNull() || b.isUndefined()))
        return true;
    return a == b;
}

} // namespace

void FakeService::keepIssued(const QString& name, const QJsonObject* old,
                             const QJsonObject* next) const {
    if (name == QLatin1String("invoices")) {
        // The old row decides, so inserts, edits of a draft and the very write that sets issued_at
        // pass.
        if (!old || !issuedRow(*old))
            return;
        // Going with its company.
        if (!row(QStringLiteral("companies"), old->value("company_id").toString()))
            return;
        if (!next)
            refuseIssued(*old);
        static const char* const kept[] = {"company_id",
                                           "number",
                                           "invoice_date",
                                           "due_date",
                                           "is_small_business",
                                           "header_text",
                                           "footer_text",
                                           "reference",
                                           "service_from",
                                           "service_to",
                                           "payment_days",
                                           "discount_percent",
                                           "design",
                                           "cancels_invoice_id",
                                           "cancels_number",
                                           "cancels_date",
                                           "issued_at"};
        // next must be the whole row, not just the changed columns: one it lacks reads as null and
        // is refused if old had a value.
        for (const char* column : kept)
            if (!sameValue(old->value(QLatin1String(column)), next->value(QLatin1String(column))))
                refuseIssued(*old);
        // The customer may only change to an explicit null, and only once the customer's row is
        // gone.
        const QJsonValue customer = old->value("customer_id");
        if (!sameValue(customer, next->value("customer_id")) &&
            !(next->value("customer_id").isNull() &&
              !row(QStringLiteral("customers"), customer.toString())))
            refuseIssued(*old);
        if (next->value("status").toString() == QLatin1String("draft"))
            refuseIssued(*old);
        // Documents can only be appended: [A, B] may become [A, B, C], but not [A] or [B, A].
        const QJsonArray before = old->value("issued_documents").toArray();
        const QJsonArray after = next->value("issued_documents").toArray();
        if (!next->value("issued_documents").isArray() || after.size() < before.size())
            refuseIssued(*old);
        for (qsizetype i = 0; i < before.size(); ++i)
            if (before.at(i) != after.at(i))
                refuseIssued(*old);
        return;
    }
    if (name == QLatin1String("invoice_positions")) {
        // Checking both sides keeps a position from leaving an issued invoice as well as from
        // moving into one. With the invoice or its company already gone, nothing is refused.
        for (const QJsonObject* position : {old, next}) {
            if (!position)
                continue;
            const auto invoice =
                row(QStringLiteral("invoices"), position->value("invoice_id").toString());
            if (invoice && issuedRow(*invoice) &&
                row(QStringLiteral("companies"), invoice->value("company_id").toString()))
                refuseIssued(*invoice);
        }
    }
}

} // namespace ostrelo::fake
