/*
 * Presents the router to QML as plain properties, computed from it on every read with nothing
 * cached. `attach` must run first; until then the getters return neutral values. Location, settled
 * state and language all feed the one `changed` signal.
 */
#include "routing/current_route.h"

#include "core/preferences/preferences_sources.h"
#include "routing/app_router.h"

#include <QCoreApplication>

namespace ostrelo {

QUrl screenUrl(const QString& screen) {
    return QUrl(QStringLiteral("qrc:/Ostrelo/") + screen);
}

CurrentRoute::CurrentRoute(QObject* parent)
    : ViewModel(parent) {}
CurrentRoute::~CurrentRoute() = default;

void CurrentRoute::attach(Registry& registry) {
    m_router = registry.read(appRouter);
    m_locale = registry.read(localeController);
    // All properties share one signal, so bindings read them all again after any of these changes.
    connect(m_router.get(), &AppRouter::locationChanged, this, &CurrentRoute::changed);
    connect(m_router.get(), &AppRouter::settledChanged, this, &CurrentRoute::changed);
    connect(m_locale.get(), &LocaleController::languageChanged, this, &CurrentRoute::changed);
    // The router already has a location by now, so bindings made before `attach` need this signal
    // to pick it up.
    emit changed();
}

QString CurrentRoute::name() const {
    return m_router ? m_router->routeName() : QString();
}

bool CurrentRoute::found() const {
    return m_router && m_router->found();
}

// True without a router, matching what the router itself answers for a location with no route.
bool CurrentRoute::inShell() const {
    return !m_router || m_router->inShell();
}

QUrl CurrentRoute::screen() const {
    if (!m_router)
        return {};
    if (!m_router->found())
        return screenUrl(QStringLiteral("routing/NotFoundScreen.qml"));
    // `found()` was checked above, so `match()` holds a value here.
    const QString screen = m_router->match()->route.screen;
    return screenUrl(screen.isEmpty() ? QStringLiteral("routing/ComingScreen.qml") : screen);
}

bool CurrentRoute::settled() const {
    return m_router && m_router->settled();
}

QString CurrentRoute::title() const {
    if (!m_router || !m_router->found())
        return {};
    // Translated on each read, which is why a language change has to emit `changed`.
    return QCoreApplication::translate("Routes", m_router->match()->route.title);
}

} // namespace ostrelo
