#include "core/widgets/navigator.h"

#include <QQmlEngine>

namespace ostrelo {

Navigator::Navigator(std::shared_ptr<ShellContext> context, QObject* parent)
    : QObject(parent)
    , m_context(std::move(context)) {
    connect(m_context.get(), &ShellContext::locationChanged, this, &Navigator::pathChanged);
}

Navigator* Navigator::create(QQmlEngine* engine, QJSEngine*) {
    return new Navigator(Registry::requireFor(engine, "Navigator").read(shellContext));
}

void Navigator::open(const QString& route, const QVariantMap& pathParams,
                     const QVariantMap& query) {
    if (!route.isEmpty())
        m_context->open(route, pathParams, query);
}

} // namespace ostrelo
