/*
 * Checks how sites and work entries become the month list, site cards, month calendar and crew
 * lists. Most tests hand fixed lists to plain functions and compare the result; the view model
 * tests attach a model to a registry, drive it through its setters and read back its texts and
 * rows. Where a registry has overrides, sites and entries come from fixed values, otherwise from
 * the repositories, whose results arrive once the pending events are drained. Expected texts rest
 * on two pieces of shared state: the current language, set before each test, and a clock pinned to
 * 15 March 2027.
 */
#include "core/l10n/language.h"
#include "core/l10n/texts.h"
#include "core/utils/formatting.h"
#include "features/auth/data/auth_sources.h"
#include "features/entries/data/entries_sources.h"
#include "features/sitelog/domain/month_calendar.h"
#include "features/sitelog/domain/month_site_list.h"
#include "features/sitelog/domain/site_crews.h"
#include "features/sitelog/presentation/crew_card.h"
#include "features/sitelog/presentation/month_calendar_view_model.h"
#include "features/sitelog/presentation/month_site_card.h"
#include "features/sitelog/presentation/month_view_model.h"
#include "features/sitelog/sitelog_fixtures.h"
#include "features/sites/data/sites_sources.h"
#include "support/test_support.h"

#include <QTest>

using namespace ostrelo;
using test::entry;
using test::minutesEntry;
using test::site;

namespace {

QStringList namesOf(const QList<Site>& sites) {
    QStringList names;
    for (const Site& s : sites)
        names << s.name;
    return names;
}

// A registry whose sites, entries and team right are fixed values (pinned on 15 March 2027).
struct Fixture {
    // The lists are taken by value and moved into the overrides, so a test may pass temporaries.
    // Anything not overridden here keeps its normal source. A test declares its Fixture before the
    // view model, so the model is destroyed first, while the registry it is attached to still
    // exists.
    explicit Fixture(QList<Site> sites, QList<WorkEntry> entries = {}, bool manager = true)
        : registry(
              {Override::value(allSites, AsyncValue<QList<Site>>::data(std::move(sites))),
               Override::value(allEntries, AsyncValue<QList<WorkEntry>>::data(std::move(entries))),
               Override::value(canManageTeam, manager)}) {}
    test::TestRegistry registry;
};

// Copies the rows out, so the result is a snapshot: after a call that changes the model, a test
// has to fetch the items again to see the change.
template <typename T> QList<T> itemsOf(const ValueList<T>& list) {
    QList<T> items;
    for (int row = 0; row < list.rowCount(); ++row)
        items << list.at(row);
    return items;
}

} // namespace

// Qt Test finds the private slots through the meta-object. A slot whose name ends in _data fills
// the table for the slot of the same name without that ending, which then runs once per row; a
// column name and type must match its QFETCH.
class TestMonthOverview : public QObject {
    Q_OBJECT
private slots:
    // The view models get no Texts argument, so their labels follow this global setting. Setting
    // it before each test function keeps the English expectations independent of the order in
    // which tests run.
    void init() { setCurrentLanguage(QStringLiteral("en")); }
    // Runs once after the last test and leaves the global language at German.
    void cleanupTestCase() { setCurrentLanguage(QStringLiteral("de")); }

    // --- The list of sites -------------------------------------------------------------------

    void listsTheSitesOfTheMonthNewestMonthFirst_data() {
        QTest::addColumn<bool>("allMonths");
        QTest::addColumn<QString>("search");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("the selected month, in the order given")
            << false << "" << QStringList{"Mar A", "Mar B"};
        // The order goes by year first, then month: December 2026 stands below January 2027
        // although 12 is greater than 1.
        QTest::newRow("all months: January above the December before")
            << true << "" << QStringList{"Mar A", "Mar B", "Jan", "Dec", "Nov"};
        // The blanks around the search are ignored as well as the capitals.
        QTest::newRow("search in other capitalisation") << true << "  DEC " << QStringList{"Dec"};
        // A site named Jan exists, but it belongs to January 2027; with allMonths off the search
        // looks through March 2027 alone, so nothing is left.
        QTest::newRow("search within the month only") << false << "jan" << QStringList{};
        // No site name contains this text. The match comes from the crews, with the name written
        // once with capitals and once without.
        QTest::newRow("search by a crew member") << true << "hoxha" << QStringList{"Mar B", "Nov"};
        QTest::newRow("blank search lists everything")
            << false << "   " << QStringList{"Mar A", "Mar B"};
    }
    void listsTheSitesOfTheMonthNewestMonthFirst() {
        QFETCH(bool, allMonths);
        QFETCH(QString, search);
        QFETCH(QStringList, expected);
        // The months are shuffled on purpose, with Mar A before Mar B, so the expected lists prove
        // both the sorting and that sites of the same month keep their given order.
        const QList<Site> sites{site("dec", "Dec", 2026, 12), site("a", "Mar A", 2027, 3),
                                site("nov", "Nov", 2026, 11), site("jan", "Jan", 2027, 1),
                                site("b", "Mar B", 2027, 3)};
        const QList<WorkEntry> entries{entry("1", "b", {2027, 3, 2}, {"Milan Hoxha"}, 60),
                                       entry("2", "nov", {2026, 11, 2}, {"milan hoxha"}, 60),
                                       entry("3", "a", {2027, 3, 2}, {"Lena Brandt"}, 60)};
        // The activities are passed in because the crew names the search looks through come from
        // the entries, not from the site.
        QCOMPARE(namesOf(monthSiteList(sites, MonthSiteQuery{allMonths, 2027, 3, search},
                                       siteActivities(entries))),
                 expected);
    }

    void activityOfASite() {
        const QList<WorkEntry> entries{
            entry("1", "a", {2027, 3, 9}, {"Tobias Wendt", " Lena Brandt "}, 60),
            entry("2", "a", {2027, 3, 2}, {"Lena Brandt", "  ", "Milan Hoxha"}, 30),
            entry("3", "b", {2027, 3, 1}, {"Other"}, 10),
            entry("4", "a", {2027, 3, 5}),
        };
        // The result is keyed by site id. For site a it joins three entries: two shifts of 60
        // minutes, three of 30 and an entry without shifts, which adds nothing to the minutes but
        // counts towards entryCount.
        const auto activities = siteActivities(entries);
        // Lena Brandt appears twice, once with blanks around her name. Names are trimmed before
        // they are compared, so she is listed once, and the blank name is left out.
        const SiteActivity a = activities.value("a");
        // In the order the entries came: the 9th, then the 2nd, then the 5th.
        QCOMPARE(a.crew, (QStringList{"Tobias Wendt", "Lena Brandt", "Milan Hoxha"}));
        // The newest date wins, not the date of the last entry in the list, which is the 5th.
        QCOMPARE(a.lastWorked, QDate(2027, 3, 9));
        QCOMPARE(a.entryCount, 3);
        QCOMPARE(a.minutes, 120 + 90); // a shift without a name still counts
        // A site without entries has no key at all, so callers must tell a missing activity from
        // one with zero minutes.
        QVERIFY(!activities.contains("c"));
        // The optional second argument is a pointer to a set of site ids; entries of other sites
        // are then skipped. Without it the sites are not restricted.
        const QSet<QString> only{"b"};
        QCOMPARE(siteActivities(entries, &only).keys(), QList<QString>{"b"});
    }

    // The crew bubbles name the people in the order of their first appearance in the site's
    // entries as delivered: newest first from the hosted service, oldest first locally.
    void crewFollowsTheOrderOfTheEntries_data() {
        QTest::addColumn<bool>("newestFirst");
        QTest::addColumn<QStringList>("crew");
        QTest::newRow("newest first") << true << QStringList{"Ana", "Milan", "Lena"};
        QTest::newRow("oldest first") << false << QStringList{"Lena", "Milan", "Ana"};
    }
    void crewFollowsTheOrderOfTheEntries() {
        QFETCH(bool, newestFirst);
        QFETCH(QStringList, crew);
        QList<WorkEntry> entries{entry("1", "a", {2027, 3, 1}, {"Lena"}, 60),
                                 entry("2", "a", {2027, 3, 2}, {"Milan", "Lena"}, 60),
                                 entry("3", "a", {2027, 3, 3}, {"Ana", "Milan"}, 60)};
        // Reversed, the entries read Ana and Milan, then Milan and Lena, then Lena, which gives
        // Ana, Milan, Lena. As written they give Lena, Milan, Ana. Within one entry the order of
        // the shifts decides.
        if (newestFirst)
            std::reverse(entries.begin(), entries.end());
        const SiteActivity activity = siteActivities(entries).value("a");
        QCOMPARE(activity.crew, crew);
        // Unlike the crew, the last worked day must not depend on the order of delivery.
        QCOMPARE(activity.lastWorked, QDate(2027, 3, 3));
        const MonthSiteCard card =
            monthSiteCard(site("a", "A", 2027, 3), &activity, Texts::forLanguage("en"));
        QCOMPARE(card.crewNames, crew);
    }

    // The initials come from the first two words at most, in capitals. Runs of blanks count as one
    // separator, letters outside ASCII are kept, and a name with no letters left becomes a
    // question mark so that the bubble is not empty.
    void crewInitials_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("initials");
        QTest::newRow("two words") << "Lena Brandt"
                                   << "LB";
        QTest::newRow("three words") << "anna maria roth"
                                     << "AM";
        QTest::newRow("one word") << "milan"
                                  << "M";
        QTest::newRow("blanks around") << "  Çelik   Berisha "
                                       << "ÇB";
        QTest::newRow("blank") << "  "
                               << "?";
    }
    void crewInitials() {
        QFETCH(QString, name);
        QFETCH(QString, initials);
        // The namespace is spelled out because the test slot of the same name hides the free
        // function inside this class.
        QCOMPARE(ostrelo::crewInitials(name), initials);
    }

    // --- Site cards --------------------------------------------------------------------------

    void cardWithFiveCrewMembersShowsThreeAndTheRest() {
        // Six shifts but five people, since Lena Brandt works in both entries.
        const QList<WorkEntry> entries{
            entry("1", "a", {2027, 3, 2}, {"Lena Brandt", "Milan Hoxha", "Tobias Wendt"}, 60),
            entry("2", "a", {2027, 3, 4}, {"Ana Kola", "Besa Hysa", "Lena Brandt"}, 60)};
        const SiteActivity activity = siteActivities(entries).value("a");
        const MonthSiteCard card =
            monthSiteCard(site("a", "Hauptstraße 3", 2027, 3), &activity, Texts::forLanguage("en"));
        QCOMPARE(card.crewInitials, (QStringList{"LB", "MH", "TW"}));
        QCOMPARE(card.crewNames, (QStringList{"Lena Brandt", "Milan Hoxha", "Tobias Wendt"}));
        // Five people less the three shown leaves two; counting shifts instead would wrongly give
        // three.
        QCOMPARE(card.crewMore, QStringLiteral("+2"));
        // The month is the one of the site, while the last worked date comes from its newest
        // entry, here 4 March.
        QCOMPARE(card.detail, QStringLiteral("March 2027 · Last worked 3/4/2027"));
        // Six shifts of 60 minutes make 360 minutes; whole hours are written without a minutes
        // part.
        QCOMPARE(card.totalText, QStringLiteral("6h"));
        QCOMPARE(card.entriesText, QStringLiteral("2 entries"));
        QVERIFY(card.hasEntries);
    }

    void cardOfASiteWithoutEntries() {
        // A null activity stands for a site without entries. The German Texts passed in decide the
        // wording, although the current language is English during the test.
        const MonthSiteCard card =
            monthSiteCard(site("a", "Neu", 2027, 1), nullptr, Texts::forLanguage("de"));
        // Without a last worked day the detail is the month alone, with no separator left behind.
        QCOMPARE(card.detail, QStringLiteral("Januar 2027"));
        QVERIFY(card.crewInitials.isEmpty());
        QVERIFY(card.crewMore.isEmpty());
        QCOMPARE(card.totalText, QStringLiteral("0 Std."));
        QCOMPARE(card.entriesText, QStringLiteral("0 Einträge"));
        QVERIFY(!card.hasEntries);
    }

    void countsInEveryLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("sites");
        QTest::addColumn<QString>("entries");
        QTest::newRow("en 1") << "en" << 1 << "1 site"
                              << "1 entry";
        QTest::newRow("en 2") << "en" << 2 << "2 sites"
                              << "2 entries";
        QTest::newRow("de 1") << "de" << 1 << "1 Baustelle"
                              << "1 Eintrag";
        QTest::newRow("de 5") << "de" << 5 << "5 Baustellen"
                              << "5 Einträge";
        QTest::newRow("sq 1") << "sq" << 1 << "1 kantier"
                              << "1 hyrje";
        // The Albanian word for entries is the same in singular and plural, whereas the word for
        // sites changes.
        QTest::newRow("sq 3") << "sq" << 3 << "3 kantiere"
                              << "3 hyrje";
    }
    void countsInEveryLanguage() {
        QFETCH(QString, language);
        QFETCH(int, n);
        QFETCH(QString, sites);
        QFETCH(QString, entries);
        const Texts texts = Texts::forLanguage(language);
        // The macro marks the source text for extraction as a plural message and yields it
        // unchanged; the translation is looked up at run time, where n picks the form and replaces
        // %n.
        QCOMPARE(texts.count(QT_TRANSLATE_N_NOOP("Texts", "%n sites"), n), sites);
        QCOMPARE(texts.count(QT_TRANSLATE_N_NOOP("Texts", "%n entries"), n), entries);
    }

    // --- The screen's view model -------------------------------------------------------------

    void viewModelStartsOnTheCurrentMonth() {
        // The February site must stay out of the list. The two entries of the March site add up to
        // 450 + 30 = 480 minutes, the 8h expected below.
        Fixture f(
            {site("a", "Mar A", 2027, 3), site("f", "Feb", 2027, 2)},
            {minutesEntry("1", "a", {2027, 3, 2}, 450), minutesEntry("2", "a", {2027, 3, 3}, 30)});
        MonthViewModel vm;
        vm.attach(*f.registry);
        QCOMPARE(vm.year(), 2027);
        QCOMPARE(vm.month(), 3);
        QVERIFY(!vm.allMonths());
        QVERIFY(vm.search().isEmpty());
        QVERIFY(vm.status()->hasValue());
        QCOMPARE(vm.monthLabel(), QStringLiteral("March 2027"));
        QCOMPARE(vm.sitesText(), QStringLiteral("1 site"));
        QVERIFY(vm.showMonthTotals());
        QCOMPARE(vm.entriesText(), QStringLiteral("2 entries"));
        QCOMPARE(vm.minutesText(), QStringLiteral("8h"));
        QCOMPARE(itemsOf(vm.cards()).size(), 1);
        QCOMPARE(vm.cards().at(0).name, QStringLiteral("Mar A"));
    }

    void monthWithSitesButNoEntriesShowsNoEntriesPill() {
        // The entry is dated in the chosen month, but its site id matches neither site, so it must
        // not bring up the month totals.
        Fixture f({site("a", "A", 2027, 2), site("b", "B", 2027, 2)},
                  {minutesEntry("1", "x", {2027, 2, 2}, 60)}); // an entry of an unknown site
        MonthViewModel vm;
        vm.attach(*f.registry);
        vm.setMonth(2027, 2);
        QCOMPARE(vm.sitesText(), QStringLiteral("2 sites"));
        QVERIFY(!vm.showMonthTotals());
        QCOMPARE(vm.siteCount(), 2);
    }

    void allMonthsHidesTheMonthTotalsAndSearchNarrows() {
        Fixture f({site("d", "Dezember", 2026, 12), site("j", "Januar", 2027, 1)},
                  {minutesEntry("1", "j", {2027, 1, 4}, 60)});
        MonthViewModel vm;
        vm.attach(*f.registry);
        // The model starts on March 2027 and neither site belongs to that month.
        QVERIFY(vm.isEmpty());
        QCOMPARE(vm.sitesText(), QStringLiteral("0 sites"));
        vm.toggleAllMonths();
        QVERIFY(vm.allMonths());
        QCOMPARE(vm.cards().at(0).name, QStringLiteral("Januar"));
        QCOMPARE(vm.cards().at(1).name, QStringLiteral("Dezember"));
        QVERIFY(!vm.showMonthTotals());
        // A new search replaces the one before it, and allMonths stays on throughout; otherwise
        // the January site could not be found by the next search.
        vm.setSearch("DEZ");
        QCOMPARE(vm.siteCount(), 1);
        QCOMPARE(vm.sitesText(), QStringLiteral("1 site"));
        vm.setSearch("lena"); // the crew of the January site
        QCOMPARE(vm.cards().at(0).name, QStringLiteral("Januar"));
    }

    void neverSelectsAMonthAfterTheCurrentOne() {
        Fixture f({});
        MonthViewModel vm;
        vm.attach(*f.registry);
        // April lies after the pinned month, so the request leaves the selection on March.
        vm.setMonth(2027, 4);
        QCOMPARE(vm.month(), 3);
        // December has a higher month number than March but an earlier year, so the limit must
        // compare year and month together.
        vm.setMonth(2026, 12);
        QCOMPARE(vm.year(), 2026);
        QCOMPARE(vm.month(), 12);
        QCOMPARE(vm.monthLabel(), QStringLiteral("December 2026"));
    }

    void emptyMessageDependsOnTheTeamRight_data() {
        QTest::addColumn<bool>("manager");
        QTest::addColumn<QString>("message");
        QTest::newRow("foreman") << true << "No site for this month yet. Tap “New site” to begin.";
        QTest::newRow("worker") << false << "The admin has not opened a site for this month yet.";
    }
    void emptyMessageDependsOnTheTeamRight() {
        QFETCH(bool, manager);
        QFETCH(QString, message);
        // There are no sites and no entries, so the list is empty for both roles and the team
        // right alone decides the message.
        Fixture f({}, {}, manager);
        MonthViewModel vm;
        vm.attach(*f.registry);
        QVERIFY(vm.isEmpty());
        QCOMPARE(vm.canManageTeam(), manager);
        QCOMPARE(vm.emptyMessage(), message);
    }

    void failingSitesShowTheErrorAndRetryReadsAgain() {
        int reads = 0;
        // This override is a function that runs on each read, which lets the test count the reads.
        // It captures the counter by reference, so the counter is declared before the registry and
        // outlives it.
        test::TestRegistry registry(
            {Override::with(allSites,
                            [&reads](Ref&) {
                                ++reads;
                                return AsyncValue<QList<Site>>::error(
                                    ErrorInfo::make(Failure(QStringLiteral("offline"))));
                            }),
             Override::value(allEntries, AsyncValue<QList<WorkEntry>>::data({}))});
        MonthViewModel vm;
        vm.attach(*registry);
        QVERIFY(!vm.status()->hasValue());
        QVERIFY(vm.status()->hasError());
        QCOMPARE(vm.status()->error(), QStringLiteral("offline"));
        // The test takes the count reached so far instead of assuming how many reads attaching
        // causes. The retry must then add exactly one, and do so at once, as no events are drained
        // in between.
        const int before = reads;
        vm.status()->retry();
        QCOMPARE(reads, before + 1);
    }

    void cardTotalsAreTheSitesTotalMinutes() {
        // With the repositories: each card's total is what siteTotalMinutes gives.
        test::TestRegistry registry;
        MonthViewModel vm;
        vm.attach(*registry);
        // The repositories deliver asynchronously; until the pending events have run, the model
        // has no sites to show.
        test::drainEvents();
        QCOMPARE(vm.siteCount(), 2);
        for (const MonthSiteCard& card : itemsOf(vm.cards())) {
            // The total is computed by a separate provider for the same site, so the card text is
            // checked against a second source. It too needs the events drained before its value is
            // there.
            auto total = registry->watch(siteTotalMinutes(card.id));
            test::drainEvents();
            const int minutes = total.value();
            // Rules out a match in which both sides are merely zero.
            QVERIFY(minutes > 0);
            QCOMPARE(card.totalText, formatHoursMinutes(minutes, Texts::forLanguage("en")));
        }
        // A new entry reaches the card and the month's pills.
        const WorkEntry more = minutesEntry("more", "site-2", {2027, 3, 15}, 60, "Neu Person");
        test::await(registry->read(entriesRepository)->save(more));
        // The model is not told about the save; the change has to reach it through the providers
        // it watches, which takes another round of events.
        test::drainEvents();
        QCOMPARE(vm.entriesText(), QStringLiteral("3 entries"));
        // The copy is kept in a variable because the iterator found below points into it. The card
        // is looked up by id so that the test does not depend on the order of the cards.
        const auto cards = itemsOf(vm.cards());
        const auto second = std::find_if(cards.cbegin(), cards.cend(),
                                         [](const MonthSiteCard& c) { return c.id == "site-2"; });
        QVERIFY(second->crewNames.contains("Neu Person"));
        QCOMPARE(second->entriesText, QStringLiteral("2 entries"));
    }

    // --- The month calendar ------------------------------------------------------------------

    void leadingEmptyCells_data() {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("empty");
        // Weeks start on Monday, so the number of empty cells is the weekday of the 1st, counted
        // from Monday as 1, less one: Friday is 5 and gives 4, Sunday is 7 and gives 6.
        QTest::newRow("1st on a Monday") << 2027 << 3 << 0;
        QTest::newRow("1st on a Friday") << 2027 << 1 << 4;
        QTest::newRow("1st on a Saturday") << 2027 << 5 << 5;
        QTest::newRow("1st on a Sunday") << 2026 << 2 << 6;
    }
    void leadingEmptyCells() {
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(int, empty);
        QCOMPARE(ostrelo::leadingEmptyCells(year, month), empty);
    }

    void dayHoursText_data() {
        QTest::addColumn<int>("minutes");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0 << "0h";
        QTest::newRow("whole hours") << 480 << "8h";
        QTest::newRow("half an hour") << 450 << "7.5h";
        QTest::newRow("one decimal") << 470 << "7.8h";
        // 1035 minutes are exactly 17.25 hours, so the tie must go up to 17.3; rounding to the
        // even digit would give 17.2.
        QTest::newRow("a quarter past: half up") << 1035 << "17.3h";
        // The decimal is dropped for whole hours only, judged by the minutes and not by the
        // rounded value: one minute rounds to 0.0 but still differs from the 0h of an empty day.
        QTest::newRow("a minute") << 1 << "0.0h";
        QTest::newRow("long day") << 1455 << "24.3h";
    }
    void dayHoursText() {
        QFETCH(int, minutes);
        QFETCH(QString, text);
        QCOMPARE(ostrelo::dayHoursText(minutes), text);
        // Never the locale's decimal comma.
        QLocale::setDefault(QLocale(QLocale::German));
        QCOMPARE(ostrelo::dayHoursText(minutes), text);
        QLocale::setDefault(QLocale::c());
    }

    void dayTotalsOfAMonth() {
        const QList<WorkEntry> entries{
            minutesEntry("1", "a", {2027, 3, 2}, 450), minutesEntry("2", "b", {2027, 3, 2}, 30),
            entry("3", "a", {2027, 3, 9}), // 0 minutes
            minutesEntry("4", "a", {2027, 2, 9}, 60), minutesEntry("5", "a", {2026, 3, 9}, 60)};
        const MonthDayTotals totals = monthDayTotals(entries, 2027, 3);
        // Day 2 adds up two sites, 450 + 30. Day 9 is present with 0, because a key means the day
        // has an entry, even one without time. The same day in another month or another year is
        // left out.
        QCOMPARE(totals.minutesByDay, (QMap<int, int>{{2, 480}, {9, 0}}));
        QCOMPARE(totals.entryCount, 3);
        QCOMPARE(totals.totalMinutes, 480);
    }

    void calendarGridAndSelection() {
        // February 2026 starts on a Sunday, which gives the longest run of leading empty cells. On
        // the 3rd, three shifts of 10 minutes join the 450, making 480 in all.
        Fixture f({site("a", "Hauptstraße 3", 2026, 2)},
                  {minutesEntry("1", "a", {2026, 2, 3}, 450, "Lena Brandt"),
                   entry("2", "a", {2026, 2, 3}, {"Milan Hoxha", " ", "Tobias Wendt"}, 10),
                   entry("3", "gone", {2026, 2, 10}), // 0 minutes, on an unknown site
                   minutesEntry("4", "a", {2026, 3, 1}, 60)});
        MonthCalendarViewModel cal;
        cal.attach(*f.registry);
        cal.show(2026, 2);
        const auto cells = itemsOf(cal.cells());
        // Six empty cells, then 28 days. The cell of a day is therefore at 6 + day - 1, which is
        // how the indices below are formed.
        QCOMPARE(cells.size(), 6 + 28);
        // Day 0 marks an empty cell.
        for (int i = 0; i < 6; ++i)
            QCOMPARE(cells[i].day, 0);
        QCOMPARE(cells[6].day, 1);
        const MonthCalendarCell third = cells[6 + 2];
        QVERIFY(third.hasTotal);
        QCOMPARE(third.hoursText, QStringLiteral("8h"));
        const MonthCalendarCell tenth = cells[6 + 9];
        QVERIFY(tenth.hasTotal); // 0 minutes still tinted
        QCOMPARE(tenth.hoursText, QStringLiteral("0h"));
        QVERIFY(!cells[6 + 3].hasTotal);
        QVERIFY(std::none_of(cells.cbegin(), cells.cend(),
                             [](const MonthCalendarCell& c) { return c.isToday; }));
        QCOMPARE(cal.monthLabel(), QStringLiteral("February 2026"));
        QCOMPARE(cal.summaryText(), QStringLiteral("3 entries · 8h"));
        QCOMPARE(cal.weekdayLabels(),
                 (QStringList{"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"}));
        // The month shown lies before the pinned March 2027, so there is a later month to go to.
        QVERIFY(cal.canGoNext());

        cal.select(4); // no total: not selectable
        QCOMPARE(cal.selectedDay(), 0);
        cal.select(3);
        QCOMPARE(cal.selectedDay(), 3);
        QCOMPARE(cal.selectedTitle(), QStringLiteral("Tuesday, 2/3/2026"));
        // Each entry of the day has its own row, even when two belong to the same site.
        const auto rows = itemsOf(cal.rows());
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows[0].siteName, QStringLiteral("Hauptstraße 3"));
        QCOMPARE(rows[0].workers, QStringLiteral("Lena Brandt"));
        QCOMPARE(rows[0].totalText, QStringLiteral("7h 30min"));
        // The blank name is left out of the list, while its 10 minutes still count in the 30
        // below.
        QCOMPARE(rows[1].workers, QStringLiteral("Milan Hoxha, Tobias Wendt"));
        QCOMPARE(rows[1].totalText, QStringLiteral("0h 30min"));
        QCOMPARE(rows[1].year, 2026);
        QCOMPARE(rows[1].month, 2);
        // The cells are fetched again because the copy taken earlier still shows the state before
        // the selection.
        QVERIFY(itemsOf(cal.cells())[6 + 2].isSelected);

        // The day has an entry, so it can be selected despite its 0 minutes. Its row stays even
        // though the site is unknown; just the name is empty.
        cal.select(10);
        QCOMPARE(itemsOf(cal.rows()).at(0).siteName, QString()); // unknown site

        // Changing the month clears the selection.
        cal.nextMonth();
        QCOMPARE(cal.month(), 3);
        QCOMPARE(cal.selectedDay(), 0);
        QVERIFY(itemsOf(cal.rows()).isEmpty());
        QCOMPARE(cal.summaryText(), QStringLiteral("1 entry · 1h"));
        // Going back does not bring the old selection back either.
        cal.previousMonth();
        QCOMPARE(cal.month(), 2);
        QCOMPARE(cal.selectedDay(), 0);
    }

    void calendarOfTheCurrentMonth() {
        Fixture f({}, {minutesEntry("1", "a", {2027, 3, 14}, 60)});
        MonthCalendarViewModel cal;
        cal.attach(*f.registry);
        cal.show(2027, 3);
        QVERIFY(!cal.canGoNext());
        // The current month is the last one that can be shown, so this call changes nothing.
        cal.nextMonth();
        QCOMPARE(cal.month(), 3);
        const auto cells = itemsOf(cal.cells());
        QCOMPARE(cells.size(), 31); // March 2027 starts on a Monday
        // With no leading empty cells the 15th is at index 14.
        QVERIFY(cells[14].isToday);
        QCOMPARE(std::count_if(cells.cbegin(), cells.cend(),
                               [](const MonthCalendarCell& c) { return c.isToday; }),
                 1);
        // The keyboard: from today, Left reaches the 14th, Enter selects it.
        QCOMPARE(cal.focusDay(), 15);
        QVERIFY(std::none_of(cells.cbegin(), cells.cend(),
                             [](const MonthCalendarCell& c) { return c.isFocused; }));
        cal.moveFocus(-1);
        QVERIFY(itemsOf(cal.cells())[13].isFocused);
        cal.selectFocused();
        QCOMPARE(cal.selectedDay(), 14);
        // A step of 7 is one week up in the grid. Moving the focus leaves the selection where it
        // is.
        cal.moveFocus(-7);
        QCOMPARE(cal.focusDay(), 7);
        cal.selectFocused(); // no total on the 7th
        QCOMPARE(cal.selectedDay(), 14);
        // The focus stops at the ends of the month instead of leaving it: 7 - 30 ends on the 1st,
        // and 1 + 100 on the 31st.
        cal.moveFocus(-30);
        QCOMPARE(cal.focusDay(), 1);
        cal.moveFocus(100);
        QCOMPARE(cal.focusDay(), 31);
    }

    void calendarWatchesOnlyWhileShown() {
        test::TestRegistry registry;
        MonthCalendarViewModel cal;
        // Attaching alone must not start reading the entries. Draining the events first makes sure
        // that a delayed read would be noticed.
        cal.attach(*registry);
        test::drainEvents();
        QVERIFY(!registry->contains(allEntries));
        cal.show(2027, 3);
        test::drainEvents();
        QVERIFY(registry->contains(allEntries));
        QCOMPARE(cal.summaryText(), QStringLiteral("2 entries · 22h 45min"));
        // Hiding gives up the watch, and after the events have run the registry no longer holds
        // the entries.
        cal.hide();
        test::drainEvents();
        QVERIFY(!registry->contains(allEntries));
    }

    // The console's crews of March 2027: the latest worked first, equal days by name, a site
    // without entries last; entries count whatever their own date; other months stay out.
    void crewsOfAMonth() {
        const QList<Site> sites{site("s1", "Zaun", 2027, 3), site("s2", "Bad", 2027, 3),
                                site("s3", "Dach", 2027, 3), site("s4", "Keller", 2027, 2),
                                site("s5", "Anbau", 2027, 3)};
        const QList<WorkEntry> entries{
            minutesEntry("e1", "s1", QDate(2027, 3, 10), 90, "Milan"),
            minutesEntry("e2", "s1", QDate(2027, 4, 2), 30, " Lena "),
            minutesEntry("e3", "s2", QDate(2027, 4, 2), 60, "Lena"),
            entry("e4", "s2", QDate(2027, 3, 1), {"Milan", "  "}, 45),
            minutesEntry("e5", "s4", QDate(2027, 3, 20), 600, "Otto"),
        };
        // Bad and Zaun were both last worked on 2 April, so the name decides, as it does between
        // Anbau and Dach, which have no entries. Keller stays out because the site belongs to
        // February, although its entry is dated in March.
        const QList<SiteCrew> crews = crewsOfMonth(2027, 3, sites, entries);
        QStringList order;
        for (const SiteCrew& crew : crews)
            order << crew.site.name;
        QCOMPARE(order, (QStringList{"Bad", "Zaun", "Anbau", "Dach"}));
        QCOMPARE(crews[0].workers, (QStringList{"Lena", "Milan"}));
        // 60 minutes from the first entry plus two shifts of 45 from the second.
        QCOMPARE(crews[0].minutes, 150); // the blank worker's shift counts, his name does not
        QCOMPARE(crews[0].entries, 2);
        // Milan comes first in the entries of this site but second here, so the workers do not
        // follow the order of first appearance as the crew of a site card does.
        QCOMPARE(crews[1].workers, (QStringList{"Lena", "Milan"})); // " Lena " is Lena
        QCOMPARE(crews[1].lastDay, QDate(2027, 4, 2));
        QCOMPARE(crews[3].entries, 0);
        QVERIFY(!crews[3].lastDay.isValid());
        // People working on several sites are listed once. Otto is missing because his site is not
        // among these crews.
        QCOMPARE(crewPeople(crews), (QStringList{"Lena", "Milan"}));

        const Texts texts = Texts::forLanguage("en");
        // A crew without entries gets a dash for its workers and an empty last day, since its
        // lastDay is an invalid date.
        const QVariantMap empty = crewCard(crews[3], texts);
        QCOMPARE(empty.value("workers").toString(), QStringLiteral("—"));
        QCOMPARE(empty.value("entries").toString(), QStringLiteral("0 entries"));
        QCOMPARE(empty.value("last").toString(), QString());
        const QVariantMap worked = crewCard(crews[0], texts);
        QCOMPARE(worked.value("workers").toString(), QStringLiteral("Lena · Milan"));
        QCOMPARE(worked.value("time").toString(), QStringLiteral("2h 30min"));
        // Three shifts were worked, but the one without a name does not count as a person.
        QCOMPARE(worked.value("people").toString(), QStringLiteral("2 people"));
        QCOMPARE(worked.value("last").toString(), QStringLiteral("Last 4/2/2027"));
    }

    void crewFilter_data() {
        QTest::addColumn<QString>("search");
        QTest::addColumn<QString>("person");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<bool>("active");
        QTest::newRow("nothing") << ""
                                 << "" << QStringList{"Bad", "Zaun", "Dach"} << false;
        // A search of blanks alone must count as no filter, both in what it shows and in isActive.
        QTest::newRow("blanks only") << "   "
                                     << "" << QStringList{"Bad", "Zaun", "Dach"} << false;
        QTest::newRow("site name, any case") << " zAUN "
                                             << "" << QStringList{"Zaun"} << true;
        QTest::newRow("worker name") << "otto"
                                     << "" << QStringList{"Zaun"} << true;
        // Neither the site name nor a worker contains the whole text. The words are matched one by
        // one, bad in the name and lena in the crew. Zaun also has Lena but lacks the first word,
        // so it is dropped.
        QTest::newRow("across name and crew") << "bad lena"
                                              << "" << QStringList{"Bad"} << true;
        QTest::newRow("person") << ""
                                << "Lena" << QStringList{"Bad", "Zaun"} << true;
        QTest::newRow("person and search") << "zaun"
                                           << "Otto" << QStringList{"Zaun"} << true;
        // Search and person must both match: Dach fits the search but has no crew, and the sites
        // where Lena works do not fit the search.
        QTest::newRow("nobody matches") << "dach"
                                        << "Lena" << QStringList{} << true;
    }
    void crewFilter() {
        QFETCH(QString, search);
        QFETCH(QString, person);
        QFETCH(QStringList, shown);
        QFETCH(bool, active);
        const QList<Site> sites{site("s1", "Zaun", 2027, 3), site("s2", "Bad", 2027, 3),
                                site("s3", "Dach", 2027, 3)};
        const QList<WorkEntry> entries{
            entry("e1", "s1", QDate(2027, 3, 10), {"Lena", "Otto"}, 60),
            entry("e2", "s2", QDate(2027, 3, 12), {"Lena"}, 60),
        };
        const CrewFilter filter{search, person};
        QCOMPARE(filter.isActive(), active);
        QStringList names;
        // The filter judges one crew at a time, so the names keep the order of crewsOfMonth: Bad,
        // last worked on the 12th, before Zaun on the 10th, then Dach without entries.
        for (const SiteCrew& crew : crewsOfMonth(2027, 3, sites, entries))
            if (filter.shows(crew))
                names << crew.site.name;
        QCOMPARE(names, shown);
    }
};

// Starts a core application without a GUI, enough for the event handling the tests need. The moc
// file is included after it because a class with Q_OBJECT defined in a source file needs its
// generated code in the same unit.
QTEST_GUILESS_MAIN(TestMonthOverview)
#include "tst_month_overview.moc"
