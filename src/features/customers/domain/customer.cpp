/*
 * Derives everything that is shown or searched from a customer's stored texts. Names and address
 * lines are computed on each call and trimmed only in the result, so the fields keep what was
 * typed. `displayName` falls back on `personName`, and `matches` searches both, so a change to
 * either also changes what a search finds.
 */
#include "features/customers/domain/customer.h"

namespace ostrelo {

QString toName(CustomerKind kind) {
    return kind == CustomerKind::Person ? QStringLiteral("person") : QStringLiteral("organisation");
}

// The comparison is exact, so "Person" with a capital reads as an organisation.
CustomerKind customerKindFromName(const QString& name) {
    return name == QLatin1String("person") ? CustomerKind::Person : CustomerKind::Organisation;
}

QString Customer::personName() const {
    // The outer trim removes the joining blank when one half is missing: an empty first name and
    // "Hofer" give "Hofer", not " Hofer".
    return (firstName.trimmed() + QLatin1Char(' ') + lastName.trimmed()).trimmed();
}

QString Customer::displayName() const {
    const QString company = companyName.trimmed();
    // A person's company name may be filled, for instance after a change of kind, but it is
    // ignored here.
    if (kind != CustomerKind::Person && !company.isEmpty())
        return company;
    return personName();
}

QStringList Customer::addressLines() const {
    QStringList lines;
    // Postcode and city are trimmed as a pair, so either may be missing: "1060" without a city
    // gives "1060".
    for (const QString& line :
         {street.trimmed(), (postalCode + QLatin1Char(' ') + city).trimmed(), country.trimmed()})
        if (!line.isEmpty())
            lines << line;
    return lines;
}

bool Customer::matches(const QString& query) const {
    const QString wanted = query.trimmed().toLower();
    if (wanted.isEmpty())
        return true;
    // The texts are searched as one string, so a query may run across neighbours: "gmbh anna"
    // finds the first demo customer, whose display name is followed by the person name.
    const QString haystack =
        QStringList{displayName(), personName(), email, city, vatId, customerNumber}
            .join(QLatin1Char(' '))
            .toLower();
    return haystack.contains(wanted);
}

Customer Customer::withKind(CustomerKind value) const {
    Customer copy = *this;
    copy.kind = value;
    return copy;
}

QList<Customer> demoCustomers() {
    Customer organisation;
    organisation.id = QStringLiteral("customer-1");
    organisation.kind = CustomerKind::Organisation;
    organisation.customerNumber = QStringLiteral("K-1001");
    organisation.companyName = QStringLiteral("Hausverwaltung Berger GmbH");
    organisation.salutation = QStringLiteral("Frau");
    organisation.firstName = QStringLiteral("Anna");
    organisation.lastName = QStringLiteral("Berger");
    organisation.contactPerson = QStringLiteral("Anna Berger");
    organisation.email = QStringLiteral("office@berger-hv.example");
    organisation.phone = QStringLiteral("+43 1 234 56 78");
    organisation.street = QStringLiteral("Mariahilfer Straße 12");
    organisation.postalCode = QStringLiteral("1060");
    organisation.city = QStringLiteral("Wien");
    organisation.country = QStringLiteral("Österreich");
    organisation.vatId = QStringLiteral("ATU12345678");

    // With no country this customer has just two address lines, "Gartengasse 5" and "3100 St.
    // Pölten".
    Customer person;
    person.id = QStringLiteral("customer-2");
    person.kind = CustomerKind::Person;
    person.salutation = QStringLiteral("Herr");
    person.firstName = QStringLiteral("Lukas");
    person.lastName = QStringLiteral("Hofer");
    person.email = QStringLiteral("lukas.hofer@example.com");
    person.street = QStringLiteral("Gartengasse 5");
    person.postalCode = QStringLiteral("3100");
    person.city = QStringLiteral("St. Pölten");
    return {organisation, person};
}

} // namespace ostrelo
