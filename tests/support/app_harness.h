#pragma once

#include "app/startup.h"
#include "build_config.h"
#include "core/data/store/local_data.h"
#include "features/auth/data/auth_sources.h"
#include "features/auth/data/local_auth_repository.h"
#include "routing/app_router.h"
#include "support/test_support.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStyleHints>
#include <QTest>
#include <QtQuickTest/quicktest.h>

namespace ostrelo::test {

// The whole application in an offscreen window over the local backend: memory preferences,
// a fixed clock, the auth repository without its simulated delay, and a start location;
// `extra` replaces further sources (a repository that fails, say).
class AppHarness {
public:
    // Without `demo` every local table starts empty: no account, no company, as on a new
    // machine.
    explicit AppHarness(const QString& location = QStringLiteral("/"), QSize size = {1440, 900},
                        QHash<QString, QVariant> preferences = {}, std::vector<Override> extra = {},
                        bool demo = true)
        : clock(std::make_shared<FixedClock>(pinnedNow()))
        , store(std::make_shared<MemoryPreferenceStore>(std::move(preferences)))
        , auth(std::make_shared<LocalAuthRepository>(clock, QStringLiteral(OSTRELO_DEMO_PASSWORD),
                                                     std::chrono::milliseconds(0),
                                                     LocalData{nullptr, demo})) {
        StartupOptions options;
        options.preferences = store;
        options.overrides = {
            Override::value(appClock, std::shared_ptr<const Clock>(clock)),
            Override::value(authRepository, std::shared_ptr<AuthRepository>(auth)),
            Override::value(initialLocation, location),
        };
        options.demoData = demo;
        for (Override& o : extra)
            options.overrides.push_back(std::move(o));
        startup = std::make_unique<Startup>(std::move(options));
        if (!window())
            qFatal("the root view did not load (see the QML warnings above)");
        window()->resize(size);
        settle();
    }

    QQuickWindow* window() const { return startup->window(); }
    Registry& registry() const { return startup->registry(); }
    AppRouter& router() const { return *registry().read(appRouter); }

    // Lets queued deliveries arrive and the scene follow them. Rows, flows and layouts place
    // their items only when the window polishes before its next frame, which a slow first run
    // (no QML cache yet) may not have reached: wait for that too.
    void settle() const {
        drainEvents();
        QCoreApplication::processEvents();
        if (!QQuickTest::qWaitForPolish(window()))
            qWarning("the window still has items to polish");
    }

    void signInAs(const QString& email) {
        await(auth->signIn(email, QStringLiteral(OSTRELO_DEMO_PASSWORD)));
        settle();
    }

    QQuickItem* item(const QString& objectName) const { return findItem(window(), objectName); }
    QQuickItem* visibleItem(const QString& objectName) const {
        for (QQuickItem* candidate : findItems(window()->contentItem(), objectName))
            if (candidate->isVisible())
                return candidate;
        return nullptr;
    }
    QString text(const QString& objectName) const {
        QQuickItem* i = visibleItem(objectName);
        return i ? i->property("text").toString() : QStringLiteral("<no %1>").arg(objectName);
    }
    bool click(const QString& objectName) const {
        QQuickItem* i = visibleItem(objectName);
        if (!i || !i->isEnabled())
            return false;
        // Wait until the item stands still (cards animate their size, moving what is in
        // them); the pause also keeps two clicks in a row from counting as a double click.
        const auto centreOf = [i] {
            return i->mapToScene(QPointF(i->width() / 2, i->height() / 2));
        };
        QPointF centre = centreOf();
        for (int tries = 0; tries < 50; ++tries) {
            QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() / 10);
            const QPointF now = centreOf();
            if (now == centre)
                break;
            centre = now;
        }
        QTest::mousePress(window(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
        QTest::mouseRelease(window(), Qt::LeftButton, Qt::NoModifier, centre.toPoint(), 10);
        settle();
        return true;
    }
    // Types into a text field (or into the `field` of a labelled field).
    bool type(const QString& objectName, const QString& text) const {
        QQuickItem* i = visibleItem(objectName);
        if (!i)
            return false;
        if (auto* inner = i->property("field").value<QQuickItem*>())
            i = inner;
        i->forceActiveFocus();
        for (const QChar c : text) // (QTest has no keyClicks for a QWindow)
            QTest::keyClick(window(), c.toLatin1());
        settle();
        return true;
    }
    void key(Qt::Key key) const {
        QTest::keyClick(window(), key);
        settle();
    }

    std::shared_ptr<FixedClock> clock;
    std::shared_ptr<MemoryPreferenceStore> store;
    std::shared_ptr<LocalAuthRepository> auth;
    std::unique_ptr<Startup> startup;
};

// The visible item named `name` inside the visible item named `container`.
inline QQuickItem* within(const AppHarness& app, const QString& container, const QString& name) {
    QQuickItem* outer = app.visibleItem(container);
    if (!outer)
        return nullptr;
    for (QQuickItem* item : findItems(outer, name))
        if (item->isVisible())
            return item;
    return nullptr;
}

// Focuses an item (a scrolling form brings it into view) and clicks its centre.
inline bool clickFocused(const AppHarness& app, QQuickItem* item) {
    if (!item || !item->isVisible() || !item->isEnabled())
        return false;
    item->forceActiveFocus();
    app.settle();
    const QPoint centre =
        item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    QTest::mouseClick(app.window(), Qt::LeftButton, Qt::NoModifier, centre);
    app.settle();
    return true;
}

// Key presses into whatever has the focus.
inline void typeKeys(const AppHarness& app, const QString& text) {
    for (const QChar c : text)
        QTest::keyClick(app.window(), c.toLatin1());
    app.settle();
}

// Creates a small QML scene (importing QtQuick and Ostrelo) over the application's window, so
// a shared element can be tried on its own with the application's sources behind it.
inline QQuickItem* placeScene(AppHarness& app, const QByteArray& qml) {
    QQmlComponent component(&app.startup->engine());
    component.setData("import QtQuick\nimport Ostrelo\n" + qml, QUrl("qrc:/test/Scene.qml"));
    QObject* object = component.create();
    if (!object)
        qFatal("%s", qPrintable(component.errorString()));
    auto* item = qobject_cast<QQuickItem*>(object);
    item->setParentItem(app.window()->contentItem());
    item->setZ(1000);
    app.settle();
    return item;
}

} // namespace ostrelo::test
