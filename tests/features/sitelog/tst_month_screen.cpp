/*
 * Drives the month overview inside a running app and reads back what a user would see: texts,
 * pills, enabled buttons and the router's location. Each case builds an app of its own, signs in,
 * opens /plan and waits for the first site's card before it relies on the list, so cases share
 * nothing but constants. From there it clicks, types or presses keys by object name and compares
 * the outcome. The expected numbers rest on the demo data and on a calendar whose today is 15
 * March 2027.
 */
#include "core/preferences/preferences_sources.h"
#include "features/entries/data/entries_sources.h"
#include "features/sites/data/sites_sources.h"
#include "support/app_harness.h"

#include <QDir>
#include <QTest>

using namespace ostrelo;

namespace {

const QString foreman = QStringLiteral("vorarbeiter@ostrelo.example");
const QString worker = QStringLiteral("worker@ostrelo.example");
// The name is also the tail of object names such as "monthSiteCard_" + firstSite, so it has to
// match the demo data letter for letter or the lookups find nothing.
const QString firstSite = QStringLiteral("Gartenstraße 14, Ludwigsburg");

// The month overview of the demo data (two sites in March 2027), in English unless told.
std::unique_ptr<test::AppHarness> monthScreen(const QString& email, QSize size = {1440, 900},
                                              const QString& language = QStringLiteral("en")) {
    // The locale goes in as a starting setting, so the first texts on screen are already in the
    // wanted language.
    auto app = std::make_unique<test::AppHarness>("/", size,
                                                  QHash<QString, QVariant>{{"locale", language}});
    app->signInAs(email);
    app->router().go("/plan");
    app->settle();
    return app;
}

// Counts items that share one object name. isVisible() is also false when a parent is hidden, so
// an item inside a closed sheet does not count.
int visibleCount(test::AppHarness& app, const QString& objectName) {
    int n = 0;
    for (QQuickItem* item : test::findItems(app.window()->contentItem(), objectName))
        n += item->isVisible() ? 1 : 0;
    return n;
}

// A pill that is hidden gives "<hidden>" instead of an empty string, so a case can tell a pill
// that is absent from one whose label is blank.
QString pillLabel(test::AppHarness& app, const QString& objectName) {
    QQuickItem* pill = app.visibleItem(objectName);
    return pill ? pill->property("label").toString() : QStringLiteral("<hidden>");
}

} // namespace

class TestMonthScreen : public QObject {
    Q_OBJECT
private slots:
    void showsTheSitesOfTheCurrentMonth() {
        auto app = monthScreen(foreman);
        QVERIFY(app->visibleItem("monthScreen"));
        QCOMPARE(app->text("pageTitle"), QStringLiteral("Work log"));
        QTRY_VERIFY(app->visibleItem("monthSiteCard_" + firstSite));
        QCOMPARE(pillLabel(*app, "sitesPill"), QStringLiteral("2 sites"));
        QCOMPARE(pillLabel(*app, "entriesPill"), QStringLiteral("2 entries"));
        // 22h 45min is 1365 minutes over both sites. The first site has 1035 of them, its 17h
        // 15min below, which leaves 5h 30min for the other.
        QCOMPARE(pillLabel(*app, "minutesPill"), QStringLiteral("22h 45min"));
        QCOMPARE(app->text("monthSiteTotal_" + firstSite), QStringLiteral("17h 15min"));
        QCOMPARE(app->text("monthSiteEntries_" + firstSite), QStringLiteral("1 entry"));
        QCOMPARE(app->text("monthSiteDetail_" + firstSite),
                 QStringLiteral("March 2027 · Last worked 3/14/2027"));
        QCOMPARE(app->visibleItem("monthSearch")->property("placeholderText").toString(),
                 QStringLiteral("Search a site or a person …"));
    }

    void newSiteIsForTeamManagers_data() {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("headerButton");
        QTest::addColumn<bool>("floatingButton");
        // The four rows cross the two roles with the two widths: a foreman gets one of the buttons
        // depending on the width, a worker gets neither.
        QTest::newRow("foreman, wide") << foreman << QSize(1440, 900) << true << false;
        QTest::newRow("foreman, compact") << foreman << QSize(390, 844) << false << true;
        QTest::newRow("worker, wide") << worker << QSize(1440, 900) << false << false;
        QTest::newRow("worker, compact") << worker << QSize(390, 844) << false << false;
    }
    void newSiteIsForTeamManagers() {
        QFETCH(QString, email);
        QFETCH(QSize, size);
        QFETCH(bool, headerButton);
        QFETCH(bool, floatingButton);
        auto app = monthScreen(email, size);
        // Wait for the list first; otherwise a button could be found absent just because the
        // screen is still filling.
        QTRY_VERIFY(app->visibleItem("monthSiteCard_" + firstSite));
        QCOMPARE(app->visibleItem("newSiteButton") != nullptr, headerButton);
        QCOMPARE(app->visibleItem("fab") != nullptr, floatingButton);
        // A worker has no button to press, so the case ends here for those rows.
        if (!headerButton && !floatingButton)
            return;
        // Both start a new entry in the selected month, whose site is named in the editor.
        QVERIFY(app->click("previousMonth"));
        QVERIFY(app->click(headerButton ? "newSiteButton" : "fab"));
        // One step back from March gives month=2. The location carries the month that was
        // selected, not the current one.
        QCOMPARE(app->router().location(), QStringLiteral("/plan/row?month=2&year=2027"));
    }

    void emptyMonthTellsWhoOpensSites_data() {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("message");
        QTest::newRow("foreman") << foreman
                                 << "No site for this month yet. Tap “New site” to begin.";
        QTest::newRow("worker") << worker << "The admin has not opened a site for this month yet.";
    }
    void emptyMonthTellsWhoOpensSites() {
        QFETCH(QString, email);
        QFETCH(QString, message);
        auto app = monthScreen(email);
        // March has to be loaded before stepping back, so that the empty state seen later belongs
        // to February.
        QTRY_VERIFY(app->visibleItem("monthSiteCard_" + firstSite));
        QVERIFY(!app->visibleItem("nextMonth")->isEnabled()); // never into the future
        QVERIFY(app->click("previousMonth"));
        QTRY_VERIFY(app->visibleItem("monthEmpty"));
        QCOMPARE(app->text("emptyMessage"), message);
        // The sites pill stays and says 0, while the entries pill disappears in a month without
        // sites.
        QCOMPARE(pillLabel(*app, "sitesPill"), QStringLiteral("0 sites"));
        QCOMPARE(pillLabel(*app, "entriesPill"), QStringLiteral("<hidden>"));
        // "All" lists every month again, without the month's totals.
        QVERIFY(app->click("allMonths"));
        QTRY_VERIFY(app->visibleItem("monthSiteCard_" + firstSite));
        QCOMPARE(pillLabel(*app, "entriesPill"), QStringLiteral("<hidden>"));
        // With every month listed there is no single month to step back from, so the arrow is
        // disabled.
        QVERIFY(!app->visibleItem("previousMonth")->isEnabled());
    }

    void searchNarrowsTheList() {
        auto app = monthScreen(worker, {390, 844});
        QTRY_COMPARE(visibleCount(*app, "monthSiteCard_" + firstSite), 1);
        // Capitals against "Ludwigsburg" show that the search ignores case and matches a part of
        // the name.
        QVERIFY(app->type("monthSearch", "LUDWIGS"));
        // Wait for the pill to drop from 2 to 1 before looking at the card: the first site's card
        // was visible before the search too, so it alone would not show that anything was
        // filtered.
        QTRY_COMPARE(pillLabel(*app, "sitesPill"), QStringLiteral("1 site"));
        QVERIFY(app->visibleItem("monthSiteCard_" + firstSite));
    }

    void tappingACardOpensTheSiteLog() {
        auto app = monthScreen(worker);
        QTRY_VERIFY(app->visibleItem("monthSiteCard_" + firstSite));
        QVERIFY(app->click("monthSiteCard_" + firstSite));
        // The card leads to the site by its id, and the month and year travel along in the query.
        QTRY_COMPARE(app->router().location(),
                     QStringLiteral("/plan/site/site-1?month=3&year=2027"));
    }

    void calendarShowsTheHoursAndOpensASite() {
        auto app = monthScreen(foreman, {390, 844});
        QTRY_VERIFY(app->visibleItem("monthSiteCard_" + firstSite));
        QVERIFY(app->click("monthLabel"));
        QTRY_VERIFY(app->visibleItem("monthCalendarBody"));
        QCOMPARE(app->text("calendarMonth"), QStringLiteral("March 2027"));
        QCOMPARE(app->text("calendarSummary"), QStringLiteral("2 entries · 22h 45min"));
        QCOMPARE(visibleCount(*app, "weekdayLabel"), 7);
        // Empty cells pad the first week up to the 1st. With weeks starting on Monday a month that
        // begins on a Monday needs none.
        QCOMPARE(visibleCount(*app, "calendarEmpty"), 0); // March 2027 starts on a Monday
        QVERIFY(!app->visibleItem("calendarNext")->isEnabled());
        // Hours are rounded to one decimal: 1035 minutes are 17.25 hours, shown as 17.3h. The 12th
        // has 330 minutes, exactly 5.5h.
        QCOMPARE(app->text("calendarHours_14"), QStringLiteral("17.3h"));
        QCOMPARE(app->text("calendarHours_12"), QStringLiteral("5.5h"));
        QVERIFY(app->visibleItem("calendarCell_15")->property("today").toBool());
        QVERIFY(!app->visibleItem("calendarCell_15")->isEnabled()); // nothing on the 15th
        // A day with hours is tinted and can be chosen; the 15th above is today but has no entry
        // and stays disabled.
        QVERIFY(app->visibleItem("calendarCell_14")->property("tinted").toBool());

        // The keyboard: Left from today, Enter selects the 14th.
        app->key(Qt::Key_Left);
        app->key(Qt::Key_Return);
        // The selection is awaited, as the title and the entry list below are drawn from the
        // selected day.
        QTRY_VERIFY(app->visibleItem("calendarCell_14")->property("selected").toBool());
        QCOMPARE(app->text("calendarDayTitle"), QStringLiteral("Sunday, 3/14/2027"));
        QVERIFY(app->visibleItem("calendarEntry_" + firstSite));

        // A tap on the 12th selects it instead.
        QVERIFY(app->click("calendarCell_12"));
        // The first site was worked on the 14th, so its entry has to leave the list once the 12th
        // is selected.
        QTRY_VERIFY(!app->visibleItem("calendarEntry_" + firstSite));
        QVERIFY(app->visibleItem("calendarCell_12")->property("selected").toBool());
        // Back to the 14th, so that there is a selection with a visible title for the month change
        // to clear.
        QVERIFY(app->click("calendarCell_14"));

        // Changing the month clears the selection.
        QVERIFY(app->click("calendarPrevious"));
        QCOMPARE(app->text("calendarMonth"), QStringLiteral("February 2027"));
        QVERIFY(!app->visibleItem("calendarDayTitle"));
        // From February the way forward is open again, as March is not in the future. The 14th
        // must be picked anew because the selection did not survive.
        QVERIFY(app->click("calendarNext"));
        QVERIFY(app->click("calendarCell_14"));
        QTRY_VERIFY(app->visibleItem("calendarEntry_" + firstSite));

        QVERIFY(app->click("calendarEntry_" + firstSite));
        // The sheet closes by itself when an entry is opened, and the location is the same one a
        // tap on the site's card gives.
        QTRY_VERIFY(!app->visibleItem("monthCalendarBody"));
        QCOMPARE(app->router().location(), QStringLiteral("/plan/site/site-1?month=3&year=2027"));
    }

    void escapeClosesTheCalendar() {
        auto app = monthScreen(worker);
        QTRY_VERIFY(app->visibleItem("monthSiteCard_" + firstSite));
        QVERIFY(app->click("monthLabel"));
        QTRY_VERIFY(app->visibleItem("monthCalendarBody"));
        app->key(Qt::Key_Escape);
        QTRY_VERIFY(!app->visibleItem("monthCalendarBody"));
        // Escape closes the sheet and nothing more: the screen underneath stays at /plan and is
        // not left as well.
        QCOMPARE(app->router().location(), QStringLiteral("/plan"));
    }

    void textsFollowTheLanguage() {
        auto app = monthScreen(foreman, {1440, 900}, "de");
        QTRY_VERIFY(app->visibleItem("monthSiteCard_" + firstSite));
        QCOMPARE(app->text("pageTitle"), QStringLiteral("Arbeitsplan"));
        QCOMPARE(pillLabel(*app, "sitesPill"), QStringLiteral("2 Baustellen"));
        QCOMPARE(app->text("monthSiteEntries_" + firstSite), QStringLiteral("1 Eintrag"));
        // The language changes while the app is running. Labels already on screen have to be
        // rebuilt, not just those of screens opened later.
        app->registry().read(localeController)->setLanguage("sq");
        app->settle();
        QTRY_COMPARE(pillLabel(*app, "sitesPill"), QStringLiteral("2 kantiere"));
        QCOMPARE(app->text("monthSiteEntries_" + firstSite), QStringLiteral("1 hyrje"));
        // Ten characters cover "mars 2027 " up to the blank after the year, so the month name and
        // the year are checked without the rest of the line.
        QCOMPARE(app->text("monthSiteDetail_" + firstSite).left(10), QStringLiteral("mars 2027 "));
    }

    // Pictures of the screen with the calendar open, for looking at (OSTRELO_SHOTS=folder).
    void picturesWithTheCalendarOpen_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("theme");
        QTest::addColumn<QString>("language");
        // Four rows, not all eight combinations: each size appears once in either theme and once
        // in either language.
        QTest::newRow("phone light de") << QSize(390, 844) << "light"
                                        << "de";
        QTest::newRow("phone dark sq") << QSize(390, 844) << "dark"
                                       << "sq";
        QTest::newRow("desktop light sq") << QSize(1440, 900) << "light"
                                          << "sq";
        QTest::newRow("desktop dark de") << QSize(1440, 900) << "dark"
                                         << "de";
    }
    void picturesWithTheCalendarOpen() {
        QFETCH(QSize, size);
        QFETCH(QString, theme);
        QFETCH(QString, language);
        // Built by hand because monthScreen sets the locale but has no parameter for the theme.
        auto app = std::make_unique<test::AppHarness>(
            "/", size, QHash<QString, QVariant>{{"locale", language}, {"theme_mode", theme}});
        app->signInAs(foreman);
        app->router().go("/plan");
        app->settle();
        QTRY_VERIFY(app->visibleItem("monthSiteCard_" + firstSite));
        QVERIFY(app->click("monthLabel"));
        QTRY_VERIFY(app->visibleItem("monthCalendarBody"));
        // With a day chosen the picture also shows the list of that day's entries.
        QVERIFY(app->click("calendarCell_14"));
        QTRY_VERIFY(app->visibleItem("calendarEntry_" + firstSite));
        // An item counts as visible from the start of its animation, so waiting for it alone could
        // catch the sheet half way.
        QTest::qWait(300); // the sheet's and the fade's animations
        const QImage image = app->window()->grabWindow();
        // The grab is in device pixels: a 390×844 window at a ratio of 2 gives an image of
        // 780×1688. This check runs even when no folder is set.
        QCOMPARE(image.size(), size * app->window()->devicePixelRatio());
        const QString folder = qEnvironmentVariable("OSTRELO_SHOTS");
        if (!folder.isEmpty()) {
            QDir().mkpath(folder);
            // Each arg() fills the lowest marker still open, so the order of the calls matters. A
            // phone picture becomes calendar-390x844-light-de.png.
            QVERIFY(image.save(QStringLiteral("%1/calendar-%2x%3-%4-%5.png")
                                   .arg(folder)
                                   .arg(size.width())
                                   .arg(size.height())
                                   .arg(theme, language)));
        }
    }
};

// QTEST_MAIN starts a GUI application, which the window needs. The moc file is included below
// because the Q_OBJECT class lives in this .cpp.
QTEST_MAIN(TestMonthScreen)
#include "tst_month_screen.moc"
