#pragma once

#include "features/customers/domain/customer.h"

#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <functional>

namespace ostrelo {

// One customer in the list: avatar letter, name and the line beneath it.
struct CustomerRow {
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    Q_PROPERTY(QString customerId MEMBER id CONSTANT) // QML cannot name a property "id"
    Q_PROPERTY(QString displayName MEMBER displayName CONSTANT)
    Q_PROPERTY(QString initial MEMBER initial CONSTANT)
    Q_PROPERTY(QString subtitle MEMBER subtitle CONSTANT)
public:
    QString id;
    QString displayName;
    QString initial;  // first character of the display name in upper case, "?" when empty
    QString subtitle; // person name (only beside a company name), e-mail, city; " · "
    friend bool operator==(const CustomerRow&, const CustomerRow&) = default;
};

CustomerRow customerRow(const Customer& customer);
// The rows of the customers matching `query`, in list order.
QList<CustomerRow> customerRows(const QList<Customer>& customers, const QString& query);

// One entry under the customer picker: a customer, or the offer to create one from the text.
struct CustomerSuggestion {
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    Q_PROPERTY(QString customerId MEMBER id CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString subtitle MEMBER subtitle CONSTANT)
    Q_PROPERTY(bool isCreate MEMBER isCreate CONSTANT)
public:
    QString id; // empty for the create entry
    QString title;
    QString subtitle; // city and e-mail, " · "
    bool isCreate = false;
    friend bool operator==(const CustomerSuggestion&, const CustomerSuggestion&) = default;
};

// While nothing is typed: the first eight customers. Otherwise the matching customers and,
// unless a display name equals the trimmed text ignoring case, the create entry (its title
// made from `createTitle`, e.g. "Create “%1” as a new customer").
QList<CustomerSuggestion> customerSuggestions(const QList<Customer>& customers, const QString& text,
                                              const QString& createTitle);

// A label and value of the detail's contact card.
struct ContactLine {
    QString label;
    QString value;
    friend bool operator==(const ContactLine&, const ContactLine&) = default;
};
// The pairs whose trimmed value is not empty, in the card's order; `label` gives the
// wording of "Contact person", "Email", "Phone", "Address", "VAT ID", "Customer number".
QList<ContactLine> contactLines(const Customer& customer,
                                const std::function<QString(const char*)>& label);

} // namespace ostrelo

Q_DECLARE_METATYPE(ostrelo::CustomerRow)
Q_DECLARE_METATYPE(ostrelo::CustomerSuggestion)
