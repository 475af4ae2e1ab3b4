/*
 * Joins the shell context and the leave guard for QML: their signals are passed on as its own, and
 * each open() goes through the guard, which runs it at once or keeps it for proceed().
 */
#include "core/widgets/navigator.h"

#include <QQmlEngine>

namespace ostrelo {

Navigator::Navigator(std::shared_ptr<ShellContext> context, std::shared_ptr<LeaveGuard> guard,
                     QObject* parent)
    : QObject(parent)
    , m_context(std::move(context))
    , m_guard(std::move(guard)) {
    connect(m_context.get(), &ShellContext::locationChanged, this, &Navigator::pathChanged);
    connect(m_guard.get(), &LeaveGuard::engagedChanged, this, &Navigator::guardedChanged);
    connect(m_guard.get(), &LeaveGuard::leaveRequested, this, &Navigator::leaveRequested);
}

Navigator* Navigator::create(QQmlEngine* engine, QJSEngine*) {
    Registry& registry = Registry::requireFor(engine, "Navigator");
    return new Navigator(registry.read(shellContext), registry.read(leaveGuard));
}

void Navigator::open(const QString& route, const QVariantMap& pathParams,
                     const QVariantMap& query) {
    if (route.isEmpty())
        return;
    // The request may run much later, so the lambda owns copies of the arguments and shares the
    // context instead of pointing at this object.
    m_guard->leave([context = m_context, route, pathParams, query] {
        context->open(route, pathParams, query);
    });
}

QUrl Navigator::part(const QString& slot) const {
    return m_context ? m_context->part(slot) : QUrl();
}

} // namespace ostrelo
