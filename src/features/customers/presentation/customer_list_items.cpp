/*
 * Turns customers into the plain values that lists, the picker and the contact card display. The
 * functions keep no state: each takes customers and returns new values in the order given. Rows
 * and suggestions both filter with `Customer::matches`, so a search finds the same customers in
 * either place.
 */
#include "features/customers/presentation/customer_list_items.h"

namespace ostrelo {

namespace {
QString joined(const QStringList& parts) {
    QStringList shown;
    for (const QString& part : parts)
        if (!part.isEmpty())
            shown << part;
    return shown.join(QStringLiteral(" · "));
}
} // namespace

CustomerRow customerRow(const Customer& customer) {
    CustomerRow row;
    row.id = customer.id;
    row.displayName = customer.displayName();
    // "berger" gives "B". The check that follows replaces the letter when the first code unit is
    // only half a character; cutting there would leave an invalid string.
    row.initial =
        row.displayName.isEmpty() ? QStringLiteral("?") : row.displayName.left(1).toUpper();
    // A surrogate pair is one character.
    if (!row.displayName.isEmpty() && row.displayName.at(0).isHighSurrogate())
        row.initial = row.displayName.left(2);
    // Without a company name the title is already the person's name, and the subtitle would repeat
    // it.
    const QString person =
        customer.companyName.trimmed().isEmpty() ? QString() : customer.personName();
    row.subtitle = joined({person, customer.email, customer.city});
    return row;
}

QList<CustomerRow> customerRows(const QList<Customer>& customers, const QString& query) {
    QList<CustomerRow> rows;
    for (const Customer& customer : customers)
        if (customer.matches(query))
            rows << customerRow(customer);
    return rows;
}

QList<CustomerSuggestion> customerSuggestions(const QList<Customer>& customers, const QString& text,
                                              const QString& createTitle) {
    QList<CustomerSuggestion> suggestions;
    const QString trimmed = text.trimmed();
    const auto suggestion = [](const Customer& c) {
        return CustomerSuggestion{c.id, c.displayName(), joined({c.city, c.email}), false};
    };
    if (trimmed.isEmpty()) {
        // `mid` stops at the end of the list, so fewer than eight customers are fine.
        for (const Customer& customer : customers.mid(0, 8))
            suggestions << suggestion(customer);
        return suggestions;
    }
    // A match is not enough to be known: "berger" finds "Hausverwaltung Berger GmbH" but does not
    // equal it, so the create entry is still offered, after the matches.
    bool known = false;
    for (const Customer& customer : customers) {
        if (customer.matches(trimmed))
            suggestions << suggestion(customer);
        if (customer.displayName().compare(trimmed, Qt::CaseInsensitive) == 0)
            known = true;
    }
    if (!known)
        suggestions << CustomerSuggestion{QString(), createTitle.arg(trimmed), QString(), true};
    return suggestions;
}

QList<ContactLine> contactLines(const Customer& customer,
                                const std::function<QString(const char*)>& label) {
    // The macro only marks the wording for translation and leaves the source text as it is;
    // `label` translates it later, and only for pairs that are shown.
    const QList<std::pair<const char*, QString>> pairs{
        {QT_TRANSLATE_NOOP("Texts", "Contact person"), customer.contactPerson},
        {QT_TRANSLATE_NOOP("Texts", "Email"), customer.email},
        {QT_TRANSLATE_NOOP("Texts", "Phone"), customer.phone},
        {QT_TRANSLATE_NOOP("Texts", "Address"), customer.addressLines().join(QStringLiteral(", "))},
        {QT_TRANSLATE_NOOP("Texts", "VAT ID"), customer.vatId},
        {QT_TRANSLATE_NOOP("Texts", "Customer number"), customer.customerNumber},
    };
    QList<ContactLine> lines;
    for (const auto& [source, value] : pairs)
        if (!value.trimmed().isEmpty())
            lines << ContactLine{label(source), value.trimmed()};
    return lines;
}

} // namespace ostrelo
