/*
 * Follows one customer by the id in the route parameters and turns it into texts for a page. Both
 * `attach` and a change of parameters lead to `watch`, which subscribes to that id; each change
 * then passes through `refresh` into `m_customer`. The getters compute from that copy and give
 * empty results while there is no customer.
 */
#include "features/customers/presentation/customer_detail_view_model.h"

#include "core/l10n/texts.h"
#include "features/customers/data/customers_sources.h"
#include "features/customers/presentation/customer_list_items.h"

namespace ostrelo {

void CustomerDetailViewModel::attach(Registry& registry) {
    m_registry = &registry;
    watch();
}

void CustomerDetailViewModel::setRouteParams(const QVariantMap& params) {
    if (params == m_routeParams)
        return;
    m_routeParams = params;
    watch();
}

void CustomerDetailViewModel::watch() {
    // Parameters may arrive before the registry; they are kept, and `attach` calls this again.
    if (!m_registry)
        return;
    m_source = m_registry->watch(customerById(customerId()));
    m_source.onChange([this] { refresh(); });
    // Takes the current value at once instead of waiting for the first change.
    refresh();
}

void CustomerDetailViewModel::refresh() {
    m_customer = m_source.isValid() ? m_source.value() : std::nullopt;
    emit changed();
}

QString CustomerDetailViewModel::title() const {
    return m_customer ? m_customer->displayName() : QString();
}

QString CustomerDetailViewModel::kindLabel() const {
    if (!m_customer)
        return QString();
    const Texts texts = Texts::current();
    return m_customer->kind == CustomerKind::Person
               ? texts.text(QT_TRANSLATE_NOOP("Texts", "Person"))
               : texts.text(QT_TRANSLATE_NOOP("Texts", "Organisation"));
}

QVariantList CustomerDetailViewModel::contactLines() const {
    QVariantList lines;
    if (!m_customer)
        return lines;
    const Texts texts = Texts::current();
    // The qualifier is needed: inside the class, the member `contactLines` hides the free function
    // of that name.
    for (const ContactLine& line :
         ostrelo::contactLines(*m_customer, [&texts](const char* s) { return texts.text(s); }))
        lines << QVariantMap{{QStringLiteral("label"), line.label.toUpper()},
                             {QStringLiteral("value"), line.value}};
    return lines;
}

QString CustomerDetailViewModel::note() const {
    if (!m_customer || contactLines().isEmpty())
        return QString();
    return m_customer->note.trimmed();
}

} // namespace ostrelo
