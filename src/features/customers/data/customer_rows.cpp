/*
 * Turns customers into JSON rows and back, driven by one table of keys and member pointers. rowOf
 * writes both forms: trimmed for customerToRow, as typed for the codec of the local store.
 * customerFromRow reads either form.
 */
#include "features/customers/data/customer_rows.h"

namespace ostrelo {

namespace {
// Every text field with its wire key, in the record's order after id and kind.
struct TextField {
    const char* key;
    QString Customer::*member;
};
// A text field added here is written and read in both forms at once; changing a key makes rows
// written earlier read as empty in that field.
constexpr TextField textFields[] = {
    {"customer_number", &Customer::customerNumber},
    {"contact_person", &Customer::contactPerson},
    {"salutation", &Customer::salutation},
    {"first_name", &Customer::firstName},
    {"last_name", &Customer::lastName},
    {"company_name", &Customer::companyName},
    {"email", &Customer::email},
    {"phone", &Customer::phone},
    {"street", &Customer::street},
    {"postal_code", &Customer::postalCode},
    {"city", &Customer::city},
    {"country", &Customer::country},
    {"vat_id", &Customer::vatId},
    {"note", &Customer::note},
};

enum class Texts { Trimmed, AsTyped };

QJsonObject rowOf(const Customer& customer, Texts texts) {
    QJsonObject row{{QStringLiteral("id"), customer.id},
                    {QStringLiteral("kind"), toName(customer.kind)}};
    for (const TextField& field : textFields) {
        const QString& value = customer.*field.member;
        row.insert(QLatin1String(field.key), texts == Texts::Trimmed ? value.trimmed() : value);
    }
    return row;
}
} // namespace

Customer customerFromRow(const QJsonObject& row) {
    Customer customer;
    const QJsonValue id = row.value(QLatin1String("id"));
    // The id may come as a number or a text: 42 and "42" both become "42". toInteger keeps large
    // whole numbers exact where a double would round them.
    customer.id = id.isDouble() ? QString::number(id.toInteger()) : id.toString();
    customer.kind = customerKindFromName(row.value(QLatin1String("kind")).toString());
    for (const TextField& field : textFields)
        customer.*field.member = row.value(QLatin1String(field.key)).toString();
    return customer;
}

QJsonObject customerToRow(const Customer& customer) {
    return rowOf(customer, Texts::Trimmed);
}

RecordCodec<Customer> customerRecords() {
    // The codec has its own writer because customerToRow would trim the texts.
    return rowCodec<Customer>(
        QStringLiteral("customers"),
        [](const Customer& customer) { return rowOf(customer, Texts::AsTyped); }, customerFromRow);
}

} // namespace ostrelo
