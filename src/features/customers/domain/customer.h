#pragma once

#include <QJsonObject>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <QStringList>

namespace ostrelo {

enum class CustomerKind { Organisation, Person };

// The stored names "organisation" and "person"; anything but "person" reads as an
// organisation.
QString toName(CustomerKind kind);
CustomerKind customerKindFromName(const QString& name);

// Whoever receives the company's invoices and quotes. Every text is stored as typed.
struct Customer {
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    Q_PROPERTY(QString kind READ kindName CONSTANT)
    Q_PROPERTY(QString customerNumber MEMBER customerNumber CONSTANT)
    Q_PROPERTY(QString contactPerson MEMBER contactPerson CONSTANT)
    Q_PROPERTY(QString salutation MEMBER salutation CONSTANT)
    Q_PROPERTY(QString firstName MEMBER firstName CONSTANT)
    Q_PROPERTY(QString lastName MEMBER lastName CONSTANT)
    Q_PROPERTY(QString companyName MEMBER companyName CONSTANT)
    Q_PROPERTY(QString email MEMBER email CONSTANT)
    Q_PROPERTY(QString phone MEMBER phone CONSTANT)
    Q_PROPERTY(QString street MEMBER street CONSTANT)
    Q_PROPERTY(QString postalCode MEMBER postalCode CONSTANT)
    Q_PROPERTY(QString city MEMBER city CONSTANT)
    Q_PROPERTY(QString country MEMBER country CONSTANT)
    Q_PROPERTY(QString vatId MEMBER vatId CONSTANT)
    Q_PROPERTY(QString note MEMBER note CONSTANT)
    Q_PROPERTY(QString displayName READ displayName CONSTANT)
    Q_PROPERTY(QString personName READ personName CONSTANT)

public:
    QString id;
    CustomerKind kind = CustomerKind::Organisation;
    QString customerNumber;
    QString contactPerson; // for organisations
    QString salutation;
    QString firstName;
    QString lastName;
    QString companyName; // for organisations
    QString email;
    QString phone;
    QString street;
    QString postalCode;
    QString city;
    QString country;
    QString vatId;
    QString note;

    QString kindName() const { return toName(kind); }

    // First and last name, trimmed, joined by one blank.
    QString personName() const;
    // The trimmed company name of an organisation that has one, else the person's name; may
    // be empty.
    QString displayName() const;
    // Street; postcode and city; country — each trimmed, only those not empty.
    QStringList addressLines() const;
    // Whether the trimmed, lower-cased query occurs in the display name, person name, e-mail,
    // city, VAT id or customer number (lower-cased); an empty query matches everybody.
    bool matches(const QString& query) const;

    Customer withKind(CustomerKind value) const;

    // Customers are compared field by field (the list models rely on it).
    friend bool operator==(const Customer&, const Customer&) = default;
};

// The two customers of the local demo data: "customer-1", an organisation with every field
// filled, and "customer-2", a person.
QList<Customer> demoCustomers();

} // namespace ostrelo

Q_DECLARE_METATYPE(ostrelo::Customer)
