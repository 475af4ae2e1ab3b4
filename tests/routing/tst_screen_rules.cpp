#include "features/auth/data/auth_sources.h"
#include "features/auth/domain/permission.h"
#include "routing/route_table.h"
#include "support/app_harness.h"

#include <QQuickItem>
#include <QTest>

using namespace ostrelo;

// Rules that hold on every screen of the route table, so that a screen added later is held to
// them without being named here.
namespace {

// A demo record for each path parameter of the route table; a parameter without one gets a
// made-up id (the screen then shows its "not found" form, which is held to the rules too).
QString demoValueFor(const QString& parameter) {
    static const QHash<QString, QString> values{
        {QStringLiteral("siteId"), QStringLiteral("site-1")},
        {QStringLiteral("entryId"), QStringLiteral("entry-1")},
        {QStringLiteral("customerId"), QStringLiteral("customer-1")},
        {QStringLiteral("employeeId"), QStringLiteral("employee-lena")},
        {QStringLiteral("offerId"), QStringLiteral("offer-1")},
    };
    return values.value(parameter, QStringLiteral("unknown-") + parameter);
}

QString demoLocation(const RouteDef& route) {
    QVariantMap params;
    for (const QString& segment : route.pattern.split(QLatin1Char('/'), Qt::SkipEmptyParts))
        if (segment.startsWith(QLatin1Char(':')))
            params.insert(segment.mid(1), demoValueFor(segment.mid(1)));
    return locationFor(route.name, params);
}

// Every visible item under `root`, depth first.
void visibleItems(QQuickItem* root, QList<QQuickItem*>& out) {
    if (!root->isVisible())
        return;
    out << root;
    for (QQuickItem* child : root->childItems())
        visibleItems(child, out);
}

QString describe(QQuickItem* item) {
    QString name = item->objectName();
    for (QQuickItem* up = item->parentItem(); name.isEmpty() && up; up = up->parentItem())
        if (!up->objectName().isEmpty())
            name = QStringLiteral("inside ") + up->objectName();
    const QString text = item->property("text").toString();
    return QStringLiteral("%1 (%2%3)")
        .arg(name.isEmpty() ? QStringLiteral("<unnamed>") : name,
             QString::fromLatin1(item->metaObject()->className()),
             text.isEmpty() ? QString() : QStringLiteral(" \"%1\"").arg(text));
}

// Opens a location and waits until its screen has loaded and shown its data.
bool openAndSettle(test::AppHarness& app, const QString& location) {
    app.router().go(location);
    app.settle();
    QQuickItem* page = app.item(QStringLiteral("routerPage"));
    if (!page)
        return false;
    if (!QTest::qWaitFor([&] { return page->property("status").toInt() == 1; })) // Loader.Ready
        return false;
    app.settle();
    app.settle();
    return true;
}

const QList<int> widths{360, 390, 768, 1024, 1280, 1440};

int heightFor(int width) {
    return width < 760 ? 800 : width < 1100 ? 1024 : 900;
}

} // namespace

class TestScreenRules : public QObject {
    Q_OBJECT

    std::unique_ptr<test::AppHarness> m_app;
    QString m_key; // what m_app was made for

    // One application per role (or language); rows come grouped, so it is made a few times.
    test::AppHarness& appAs(const QString& role, const QString& language = QStringLiteral("en")) {
        const QString key = role + QLatin1Char('/') + language;
        if (m_app && m_key == key)
            return *m_app;
        m_app.reset();
        m_app = std::make_unique<test::AppHarness>(QStringLiteral("/"), QSize(1440, 900),
                                                   QHash<QString, QVariant>{{"locale", language}});
        m_key = key;
        if (role == QLatin1String("foreman")) {
            // The demo foreman owns the company; a foreman who does not comes from the owner.
            m_app->signInAs(QStringLiteral("vorarbeiter@ostrelo.example"));
            test::await(m_app->auth->createAccount(
                QStringLiteral("polier@ostrelo.example"), QStringLiteral("Tom Fischer"),
                QStringLiteral(OSTRELO_DEMO_PASSWORD), UserRole::Foreman));
            test::await(m_app->auth->signOut());
            m_app->settle();
            m_app->signInAs(QStringLiteral("polier@ostrelo.example"));
        } else if (role != QLatin1String("nobody")) {
            static const QHash<QString, QString> emails{
                {QStringLiteral("worker"), QStringLiteral("worker@ostrelo.example")},
                {QStringLiteral("owner"), QStringLiteral("vorarbeiter@ostrelo.example")},
                {QStringLiteral("administrator"), QStringLiteral("admin@ostrelo.example")},
            };
            m_app->signInAs(emails.value(role));
        }
        return *m_app;
    }

private slots:
    void cleanupTestCase() { m_app.reset(); }

    // Every active member may open every screen; each screen offers only the actions that the
    // viewer's rights allow. An action control names the right it needs in `permission`.
    void screensOfferOnlyWhatTheRoleMay_data() {
        QTest::addColumn<QString>("role");
        QTest::addColumn<QString>("location");
        for (const char* role : {"worker", "foreman", "owner", "administrator"})
            for (const RouteDef& route : routeTable())
                if (route.inShell)
                    QTest::addRow("%s %s", role, qPrintable(route.name))
                        << QString::fromLatin1(role) << demoLocation(route);
    }
    void screensOfferOnlyWhatTheRoleMay() {
        QFETCH(QString, role);
        QFETCH(QString, location);
        test::AppHarness& app = appAs(role);
        const std::optional<AppUser> user = app.registry().read(currentUser);
        QVERIFY(user && user->isActive());
        QCOMPARE(user->isAdmin(), role == "administrator");
        QCOMPARE(user->isCompanyOwner, role == "owner");
        QCOMPARE(user->canManageTeam(), role != "worker");

        QStringList breaches;
        for (const int width : {390, 1440}) {
            app.window()->resize(width, heightFor(width));
            QVERIFY2(openAndSettle(app, location), qPrintable(location));
            QCOMPARE(app.router().path(), locationPath(location)); // no redirect away
            QList<QQuickItem*> items;
            visibleItems(app.window()->contentItem(), items);
            for (QQuickItem* item : std::as_const(items)) {
                const QString needs = item->property("permission").toString();
                if (needs.isEmpty())
                    continue;
                const auto permission = permissionFromName(needs);
                if (!permission)
                    breaches
                        << QStringLiteral("%1: unknown right \"%2\"").arg(describe(item), needs);
                else if (!holds(*user, *permission))
                    breaches << QStringLiteral("%1 at %2 needs %3")
                                    .arg(describe(item))
                                    .arg(width)
                                    .arg(needs);
            }
        }
        breaches.removeDuplicates();
        QVERIFY2(breaches.isEmpty(), qPrintable(breaches.join(QStringLiteral("\n  "))));
    }

    // The walk above sees the rights that controls name: the owner's employees screen offers
    // team actions and the role menu.
    void theWalkSeesWhatNeedsARight() {
        test::AppHarness& app = appAs(QStringLiteral("owner"));
        app.window()->resize(1440, 900);
        QVERIFY(openAndSettle(app, QStringLiteral("/employees")));
        QTRY_VERIFY(app.visibleItem(QStringLiteral("addEmployee")));
        QTRY_VERIFY(app.visibleItem(QStringLiteral("roleMenu_Lena Brandt")));
        QSet<QString> named;
        QList<QQuickItem*> items;
        visibleItems(app.window()->contentItem(), items);
        for (QQuickItem* item : std::as_const(items))
            named.insert(item->property("permission").toString());
        QVERIFY(named.contains(QStringLiteral("manageTeam")));
        QVERIFY(named.contains(QStringLiteral("manageRoles")));
    }

    // No visible control leaves the window at any common width, in the languages with the
    // longest texts. Controls inside a sideways scrolling area are reached by scrolling.
    void nothingLeavesTheWindow_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("location");
        for (const char* language : {"de", "sq"})
            for (const RouteDef& route : routeTable())
                QTest::addRow("%s %s", language, qPrintable(route.name))
                    << QString::fromLatin1(language) << demoLocation(route);
    }
    void nothingLeavesTheWindow() {
        QFETCH(QString, language);
        QFETCH(QString, location);
        const std::optional<RouteMatch> route = matchLocation(location);
        QVERIFY(route);
        // The shell's screens as the user who is offered the most; the others signed out.
        test::AppHarness& app =
            appAs(route->route.inShell ? QStringLiteral("administrator") : QStringLiteral("nobody"),
                  language);
        QStringList overflows;
        bool opened = false;
        for (const int width : widths) {
            app.window()->resize(width, heightFor(width));
            if (!opened) {
                QVERIFY2(openAndSettle(app, location), qPrintable(location));
                opened = true;
            }
            app.settle();
            QList<QQuickItem*> items;
            visibleItems(app.window()->contentItem(), items);
            for (QQuickItem* item : std::as_const(items)) {
                if (!isControl(item) || item->width() <= 0 || item->height() <= 0)
                    continue;
                if (scrollsSideways(item))
                    continue;
                const QRectF rect =
                    item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
                if (rect.left() < -0.5 || rect.right() > width + 0.5)
                    overflows << QStringLiteral("%1 at %2: x %3 to %4")
                                     .arg(describe(item))
                                     .arg(width)
                                     .arg(rect.left())
                                     .arg(rect.right());
            }
        }
        QVERIFY2(overflows.isEmpty(), qPrintable(overflows.join(QStringLiteral("\n  "))));
    }

private:
    static bool isControl(QQuickItem* item) {
        if (item->inherits("QQuickAbstractButton") || item->inherits("QQuickComboBox") ||
            item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit"))
            return item->isEnabled() || item->inherits("QQuickAbstractButton");
        return false;
    }
    // Whether an area between the item and the window scrolls sideways (a wide table, a row
    // of chips): what lies outside it is reached by scrolling. Such an area is a flickable
    // wider inside than outside, or one that scrolls its content itself (`maxScrollX`).
    static bool scrollsSideways(QQuickItem* item) {
        for (QQuickItem* up = item->parentItem(); up; up = up->parentItem()) {
            if (up->inherits("QQuickFlickable") &&
                up->property("contentWidth").toReal() > up->width() + 0.5 &&
                up->property("flickableDirection").toInt() != 2 /* VerticalFlick */)
                return true;
            if (up->property("maxScrollX").toReal() > 0)
                return true;
        }
        return false;
    }
};

QTEST_MAIN(TestScreenRules)
#include "tst_screen_rules.moc"
