#include "features/sites/data/sites_sources.h"
#include "support/app_harness.h"

#include <QTest>

using namespace ostrelo;

namespace {

// Sets a time through the picker: focus the time field, type, Enter.
void setTime(test::AppHarness& app, int card, const QString& field, const QString& typed) {
    QVERIFY(test::clickFocused(
        app, test::within(app, QStringLiteral("personCard_%1").arg(card), field + "Button")));
    QTRY_VERIFY(app.visibleItem("timeField"));
    test::typeKeys(app, typed);
    app.key(Qt::Key_Return);
    QTRY_VERIFY(!app.visibleItem("timeField"));
}

void typeInto(test::AppHarness& app, QQuickItem* item, const QString& text) {
    QVERIFY(item);
    if (auto* inner = item->property("field").value<QQuickItem*>())
        item = inner;
    item->forceActiveFocus();
    QTest::keyClick(app.window(), Qt::Key_A, Qt::ControlModifier);
    test::typeKeys(app, text);
}

} // namespace

class TestSiteLogFlow : public QObject {
    Q_OBJECT
private slots:
    // A foreman records a day for a new site (two people, one of them through the night) and
    // finds it with the same totals in the site log, the month overview and the calendar.
    void aDayForANewSiteShowsEverywhere() {
        test::AppHarness app("/", {1440, 900}, {{"locale", "en"}});
        app.signInAs(QStringLiteral("vorarbeiter@ostrelo.example"));
        app.router().go(QStringLiteral("/plan"));
        app.settle();
        QTRY_VERIFY(app.visibleItem("newSiteButton"));
        QVERIFY(app.click("newSiteButton"));
        QTRY_VERIFY(app.visibleItem("entryEditorForm"));

        typeInto(app, app.visibleItem("siteName"), QStringLiteral("Night Works Pier 7"));
        setTime(app, 1, "shiftStart", "22:00");
        setTime(app, 1, "shiftEnd", "6:00"); // over midnight: 8h less a 30 min break
        QVERIFY(test::clickFocused(app, app.visibleItem("addPerson")));
        QTRY_VERIFY(app.visibleItem("personCard_2"));
        typeInto(app, test::within(app, "personCard_2", "shiftWorker"), QStringLiteral("Ana Test"));
        QCOMPARE(app.text("totalText"), QStringLiteral("16h")); // 7h 30min + 8h 30min
        QVERIFY(test::clickFocused(app, app.visibleItem("saveEntry")));

        QTRY_VERIFY(app.router().path().startsWith(QStringLiteral("/plan/site/")));
        QTRY_VERIFY(app.visibleItem("siteLogScreen"));
        QTRY_COMPARE(app.visibleItem("siteTotalPill")->property("label").toString(),
                     QStringLiteral("16h"));
        QCOMPARE(app.visibleItem("entryCountPill")->property("label").toString(),
                 QStringLiteral("1 entry"));

        app.router().go(QStringLiteral("/plan"));
        app.settle();
        const QString card = QStringLiteral("Night Works Pier 7");
        QTRY_VERIFY(app.visibleItem("monthSiteTotal_" + card));
        QCOMPARE(app.text("monthSiteTotal_" + card), QStringLiteral("16h"));
        QCOMPARE(app.text("monthSiteEntries_" + card), QStringLiteral("1 entry"));

        QVERIFY(app.click("monthLabel"));
        QTRY_VERIFY(app.visibleItem("calendarHours_15"));
        QVERIFY(app.text("calendarHours_15").startsWith(QStringLiteral("16")));
    }
};

QTEST_MAIN(TestSiteLogFlow)
#include "tst_site_log_flow.moc"
