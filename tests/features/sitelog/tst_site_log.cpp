// The site log's own rules: which entries a filter keeps, the person list, the rows as the
// table and the cards show them, and the screen state of the view model (counts, pills,
// table or cards, what a worker is offered, the row and site actions).
#include "core/l10n/language.h"
#include "core/l10n/texts.h"
#include "features/auth/data/auth_sources.h"
#include "features/columns/data/columns_sources.h"
#include "features/entries/data/entries_repository.h"
#include "features/entries/data/entries_sources.h"
#include "features/sitelog/domain/site_log_filter.h"
#include "features/sitelog/presentation/site_log_view_model.h"
#include "features/sites/data/sites_sources.h"
#include "support/fixtures.h"
#include "support/test_support.h"

#include <QSignalSpy>
#include <QTest>

// Lets the test table carry a role that may be absent. It comes before the using directive, so the
// names are spelled out in full.
Q_DECLARE_METATYPE(std::optional<ostrelo::UserRole>)

using namespace ostrelo;
using test::await;
using test::drainEvents;

namespace {

// Times are minutes since midnight. The defaults give 07:00 to 16:00 less 30 minutes, so 540 - 30
// = 510 minutes of work. The id is built from name and note, so two shifts equal in both share one
// id.
WorkerShift shift(const QString& name, const QString& note = QString(), int start = 7 * 60,
                  int end = 16 * 60, int pause = 30) {
    return WorkerShift{
        QStringLiteral("s-") + name + note, name, std::nullopt, start, end, pause, note};
}

WorkEntry entry(const QString& id, QDate date, QList<WorkerShift> shifts,
                const QString& description = QString(), QMap<QString, QString> values = {}) {
    WorkEntry e;
    e.id = id;
    // The fixed id ties each entry to the site that Screen stores and that the route parameters
    // name; with another id the entries would not show up there.
    e.siteId = QStringLiteral("site-t");
    e.date = date;
    e.shifts = std::move(shifts);
    e.description = description;
    e.customValues = std::move(values);
    e.createdByName = QStringLiteral("Test");
    return e;
}

// The entries most cases look at: three days on one site.
QList<WorkEntry> threeEntries() {
    // Worked minutes: "a" has two shifts of 510, which make 1020, "b" has 540 - 45 = 495 and "c"
    // has 510. Together that is 2025 minutes, or 33h 45min. Lena Brandt appears in "a" and "c",
    // Milan in "a" and "b".
    return {
        entry("a", QDate(2027, 3, 1), {shift("Lena Brandt", "Fenster abgeklebt"), shift("Milan")},
              "Wände grundiert", {{"col-1", "Dispersion weiß"}}),
        entry("b", QDate(2027, 3, 2), {shift("Milan", "", 8 * 60, 17 * 60, 45)}, "Estrich",
              {{"col-1", " "}, {"col-2", "12,5"}}),
        entry("c", QDate(2027, 3, 3), {shift("Lena Brandt")}, "Silikonfugen"),
    };
}

// The entries of a site fail to load the first time they are watched and load afterwards.
class FlakyEntriesRepository final : public EntriesRepository {
public:
    Stream<QList<WorkEntry>> watchAll() override { return Stream<QList<WorkEntry>>::single({}); }
    Stream<QList<WorkEntry>> watchEntriesForSite(const QString&) override {
        // Counted before the comparison, so the first watch fails and each later one succeeds. The
        // failure comes as a stream that carries an error, not as an exception thrown to the
        // caller.
        if (++watches == 1)
            return Stream<QList<WorkEntry>>::failed(
                ErrorInfo::make(Failure(QStringLiteral("service unavailable"))));
        return Stream<QList<WorkEntry>>::single(threeEntries());
    }
    // Hands the entry back without storing it. The list given by the streams never depends on a
    // save.
    QCoro::Task<WorkEntry> save(WorkEntry entry, bool) override { co_return entry; }
    QCoro::Task<void> remove(QString) override { co_return; }
    QCoro::Task<void> deleteForSite(QString) override { co_return; }
    void dispose() override {}
    // Public so that the retry case can check how often the entries were asked for.
    int watches = 0;
};

// Throws what a full disk would (called inside the coroutines below, so that the failure
// travels through their tasks like a real one).
template <typename T = void> T diskFull() {
    // T is never produced. It only gives the call a type that fits the co_return of the task it is
    // used in.
    throw Failure(QStringLiteral("disk full"));
}

// The test site and its entries read well; every write fails with "disk full".
class BrokenWritesSites final : public SitesRepository {
public:
    Stream<QList<Site>> watchAll() override { return Stream<QList<Site>>::single({site}); }
    // The id asked for is ignored: every site the caller watches is the one below.
    Stream<std::optional<Site>> watchSite(const QString&) override {
        return Stream<std::optional<Site>>::single(site);
    }
    QCoro::Task<std::optional<Site>> findByName(QString, int, int) override { co_return site; }
    // The throw happens inside the coroutine body, so the task stores the exception and hands it
    // on when it is awaited. Outside a coroutine the call itself would throw.
    QCoro::Task<Site> save(Site) override { co_return diskFull<Site>(); }
    QCoro::Task<void> remove(QString) override { co_return diskFull(); }
    void dispose() override {}
    // The same id as in threeEntries() and in the route parameters, so the view model finds site
    // and entries together.
    Site site{"site-t", "Musterstraße 12", 2027, 3};
};
class BrokenWritesEntries final : public EntriesRepository {
public:
    Stream<QList<WorkEntry>> watchAll() override {
        return Stream<QList<WorkEntry>>::single(threeEntries());
    }
    Stream<QList<WorkEntry>> watchEntriesForSite(const QString&) override {
        return Stream<QList<WorkEntry>>::single(threeEntries());
    }
    // Reads keep giving the three entries, so a failed write leaves the list as it was.
    QCoro::Task<WorkEntry> save(WorkEntry, bool) override { co_return diskFull<WorkEntry>(); }
    QCoro::Task<void> remove(QString) override { co_return diskFull(); }
    QCoro::Task<void> deleteForSite(QString) override { co_return diskFull(); }
    void dispose() override {}
};

// Switches the global language for one scope. The old one is stored before the new one is set and
// comes back in the destructor, so a case that returns early on a failed comparison still leaves
// the next one in English.
struct Language {
    explicit Language(const QString& code)
        : previous(currentLanguage()) {
        setCurrentLanguage(code);
    }
    ~Language() { setCurrentLanguage(previous); }
    QString previous;
};

// The view model of the test site over a registry holding the given entries and columns,
// seen by a user of the given role (nobody when none).
struct Screen {
    // The order matters: data is stored first, then the route parameters are set, then the view
    // model is attached, and the events are drained last. After the constructor the labels and
    // rows can be read without waiting.
    explicit Screen(std::optional<UserRole> role, QList<WorkEntry> entries = threeEntries(),
                    QList<CustomColumn> columns = {})
        : registry(
              {Override::value(currentUser, role ? std::optional<AppUser>(test::fixtureUser(*role))
                                                 : std::optional<AppUser>())}) {
        // await() finishes the save before the next step, so the site is there when the view model
        // starts to look for it.
        await(registry->read(sitesRepository)->save(Site{"site-t", "Musterstraße 12", 2027, 3}));
        for (const WorkEntry& e : entries)
            await(registry->read(entriesRepository)->save(e));
        for (const CustomColumn& c : columns)
            await(registry->read(customColumnsRepository)->save(c));
        // Set before attach(), so the view model knows its site from the start. Route values are
        // strings, as they would come out of a location.
        vm.setRouteParams({{"siteId", "site-t"}, {"year", "2027"}, {"month", "3"}});
        vm.attach(*registry);
        drainEvents();
    }
    QStringList shownIds() const {
        QStringList ids;
        // rows() cannot be called on a const view model. The cast is harmless to this const
        // method, which only reads.
        auto* rows = const_cast<SiteLogViewModel&>(vm).rows()->items();
        // Walks the model the view shows, so the ids are those left after filtering and in display
        // order. allRows() is a separate list.
        for (int i = 0; i < rows->rowCount(); ++i)
            ids << rows->get(i).value("entryId").toString();
        return ids;
    }

    // Members are destroyed in reverse order: the view model goes first, while the registry it is
    // attached to still exists. Swapping these two lines would turn that round.
    test::TestRegistry registry;
    SiteLogViewModel vm;
};

} // namespace

class TestSiteLog : public QObject {
    Q_OBJECT
private slots:
    // Runs once before the other cases, which compare English labels unless they pick a language
    // themselves.
    void initTestCase() { setCurrentLanguage(QStringLiteral("en")); }

    void filterKeepsMatchingEntries_data() {
        QTest::addColumn<QString>("search");
        QTest::addColumn<QString>("person");
        QTest::addColumn<QStringList>("kept");
        QTest::newRow("nothing chosen") << ""
                                        << "" << QStringList{"a", "b", "c"};
        // Blanks alone count as no search, so every entry stays.
        QTest::newRow("blanks only") << "   "
                                     << "" << QStringList{"a", "b", "c"};
        QTest::newRow("word only in a shift note") << "abgeklebt"
                                                   << "" << QStringList{"a"};
        QTest::newRow("word only in a custom value") << "dispersion"
                                                     << "" << QStringList{"a"};
        // Numbers are searched as typed text, with the comma as it was entered.
        QTest::newRow("custom value of another column") << "12,5"
                                                        << "" << QStringList{"b"};
        QTest::newRow("worker name, any case") << "MILAN"
                                               << "" << QStringList{"a", "b"};
        QTest::newRow("description, trimmed") << "  estrich "
                                              << "" << QStringList{"b"};
        // The text searched puts the description before the shifts: "Wände grundiert" followed by
        // "Lena Brandt" contains "grundiert lena" across the seam. Another order of the fields
        // would break this match.
        QTest::newRow("across fields, joined by blanks") << "grundiert lena"
                                                         << "" << QStringList{"a"};
        QTest::newRow("no entry has it") << "Dach"
                                         << "" << QStringList{};
        QTest::newRow("person") << ""
                                << "Lena Brandt" << QStringList{"a", "c"};
        // The person is picked from a list, not typed, so unlike the search it is compared with
        // case.
        QTest::newRow("person must match exactly") << ""
                                                   << "lena brandt" << QStringList{};
        // Both conditions must hold. Lena Brandt leaves "a" and "c", and "fugen" is found in the
        // "Silikonfugen" of "c".
        QTest::newRow("person and search") << "fugen"
                                           << "Lena Brandt" << QStringList{"c"};
        // "Estrich" is in "b", where Milan worked alone, so the two conditions have no entry in
        // common.
        QTest::newRow("person and a search only others match") << "estrich"
                                                               << "Lena Brandt" << QStringList{};
    }
    void filterKeepsMatchingEntries() {
        QFETCH(QString, search);
        QFETCH(QString, person);
        QFETCH(QStringList, kept);
        QStringList ids;
        for (const WorkEntry& e : threeEntries())
            if (siteLogMatches(e, SiteLogFilter{search, person}))
                ids << e.id;
        QCOMPARE(ids, kept);
        // A filter is active when the search has more than blanks or a person is set. This agrees
        // with the rows above, where blanks filter nothing.
        QCOMPARE(SiteLogFilter({search, person}).isActive(),
                 !search.trimmed().isEmpty() || !person.isEmpty());
    }

    void personList_data() {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("people");
        // Sorted by character code and not by language rules: capitals come before small letters
        // and "Ä" comes after both. "Zoe" is given twice and listed once.
        QTest::newRow("distinct, plain character order")
            << QStringList{"Zoe", "anna", "Bob", "Zoe", "Ärger"}
            << QStringList{"Bob", "Zoe", "anna", "Ärger"};
        // Names are trimmed before they are compared, so " Lena " and "Lena" are one person, and a
        // name of blanks adds nobody.
        QTest::newRow("trimmed, blanks skipped")
            << QStringList{" Lena ", "", "   ", "Lena"} << QStringList{"Lena"};
        QTest::newRow("none") << QStringList{} << QStringList{};
    }
    void personList() {
        QFETCH(QStringList, names);
        QFETCH(QStringList, people);
        QList<WorkEntry> entries;
        // The integer division puts indexes 0 and 1 on 1 March and 2 and 3 on 2 March. The order
        // of the result must come from the names, not from the days.
        for (int i = 0; i < names.size(); ++i) // one shift each, two entries sharing a day
            entries << entry(QString::number(i), QDate(2027, 3, 1 + i / 2), {shift(names[i])});
        QCOMPARE(siteLogPeople(entries), people);
    }

    void rowsAreReadyToShow_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("weekday");
        QTest::addColumn<QString>("shortDate");
        QTest::addColumn<QString>("tableLine");
        QTest::addColumn<QString>("cardLine");
        QTest::addColumn<QString>("total");
        // 07:00 to 16:00 less the break is 8h 30min. Two such shifts make 17h, shown without
        // "0min". The card line leaves out the length that the table line ends with.
        QTest::newRow("en") << "en"
                            << "Monday"
                            << "3/1/2027"
                            << "07:00–16:00  ·  Break 30min  ·  8h 30min"
                            << "07:00–16:00  ·  Break 30min"
                            << "17h";
        QTest::newRow("de") << "de"
                            << "Montag"
                            << "1.3.2027"
                            << "07:00–16:00  ·  Pause 30 Min.  ·  8 Std. 30 Min."
                            << "07:00–16:00  ·  Pause 30 Min."
                            << "17 Std.";
        // Albanian weekday names start with a small letter even at the beginning of the row's
        // title.
        QTest::newRow("sq") << "sq"
                            << "e hënë"
                            << "1.3.2027"
                            << "07:00–16:00  ·  Pushimi 30 min  ·  8 orë 30 min"
                            << "07:00–16:00  ·  Pushimi 30 min"
                            << "17 orë";
    }
    void rowsAreReadyToShow() {
        QFETCH(QString, language);
        QFETCH(QString, weekday);
        QFETCH(QString, shortDate);
        QFETCH(QString, tableLine);
        QFETCH(QString, cardLine);
        QFETCH(QString, total);
        // The last value is the position of the column. Entry "a" has a value for "col-1" and none
        // for "col-2".
        const QList<CustomColumn> columns{{"col-1", "Material", CustomColumnType::Text, 0},
                                          {"col-2", "Fläche", CustomColumnType::Number, 1}};
        // The texts are handed in, so this case chooses a language without switching the global
        // one.
        const auto rows =
            siteLogRows(threeEntries().mid(0, 1), columns, Texts::forLanguage(language));
        QCOMPARE(rows.size(), 1);
        const SiteLogRow& row = rows[0];
        QCOMPARE(row.id, QStringLiteral("a"));
        // The day has two digits, while the short date next to it is written without a leading
        // zero.
        QCOMPARE(row.day, QStringLiteral("01"));
        QCOMPARE(row.weekday, weekday);
        QCOMPARE(row.shortDate, shortDate);
        QCOMPARE(row.title, weekday + ", " + shortDate);
        QCOMPARE(row.total, total);
        QCOMPARE(row.shiftLines.size(), 2);
        QCOMPARE(row.shiftLines[0].initial, QStringLiteral("L"));
        QCOMPARE(row.shiftLines[0].tableLine, tableLine);
        QCOMPARE(row.shiftLines[0].cardLine, cardLine);
        QVERIFY(row.shiftLines[0].hasNote);
        // Milan's shift has no note, so the flag differs between the two lines of one row.
        QVERIFY(!row.shiftLines[1].hasNote);
        // One cell per column in the columns' order; "—" without a value; pills only for values.
        QCOMPARE(row.cellValues.size(), 2);
        QCOMPARE(row.cellValues[0].text, QStringLiteral("Dispersion weiß"));
        QCOMPARE(row.cellValues[1].text, QStringLiteral("—"));
        // hasValue tells the dash that stands for a missing value from a text someone entered.
        QVERIFY(!row.cellValues[1].hasValue);
        QCOMPARE(row.pills, QStringList{"Material: Dispersion weiß"});
    }

    void shiftWithoutNameShowsAQuestionMark() {
        const auto rows = siteLogRows({entry("x", QDate(2027, 3, 1), {shift("  "), shift("élan")})},
                                      {}, Texts::forLanguage("en"));
        // A name of blanks has no first letter to show. The second shift shows that a small
        // accented letter is turned into its capital.
        QCOMPARE(rows[0].shiftLines[0].initial, QStringLiteral("?"));
        QCOMPARE(rows[0].shiftLines[1].initial, QStringLiteral("É"));
    }

    void personFilterCountsWhatRemains() {
        Screen screen(UserRole::Foreman);
        SiteLogViewModel& vm = screen.vm;
        // Each person is offered once, although both appear in two entries.
        QCOMPARE(vm.filter()->people(), (QStringList{"Lena Brandt", "Milan"}));
        QCOMPARE(screen.shownIds(), (QStringList{"a", "b", "c"}));
        QVERIFY(!vm.filter()->active());
        vm.filter()->setSelectedPerson("Milan");
        QVERIFY(vm.filter()->active());
        // The rows are compared right after the setter, without draining events: filtering takes
        // effect within the call.
        QCOMPARE(screen.shownIds(), (QStringList{"a", "b"}));
        // The match label sets the rows left against all of the site's entries, here 2 of 3.
        QCOMPARE(vm.filter()->matchLabel(), QStringLiteral("2 of 3"));
        QCOMPARE(vm.header()->entryCountLabel(), QStringLiteral("3 entries")); // all of the site's
        vm.filter()->setSearch("estrich");
        // The search narrows the person's rows further. Milan is in "a" and "b", and "estrich" is
        // only in "b".
        QCOMPARE(screen.shownIds(), QStringList{"b"});
        QCOMPARE(vm.filter()->matchLabel(), QStringLiteral("1 of 3"));
        vm.filter()->setSearch("dach");
        QVERIFY(vm.filter()->nothingFound());
        // Two different empty states: the site has entries, but the filter hides them. noEntries()
        // is for a site without any.
        QVERIFY(!vm.rows()->noEntries());
        // clear() resets the person and the search together, and all three rows return.
        vm.filter()->clear();
        QVERIFY(!vm.filter()->active());
        QCOMPARE(vm.filter()->search(), QString());
        QCOMPARE(screen.shownIds(), (QStringList{"a", "b", "c"}));
    }

    void pillsInEveryLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("entries");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("match");
        QTest::newRow("en, one") << "en" << 1 << "1 entry"
                                 << "0 of 1";
        QTest::newRow("en, three") << "en" << 3 << "3 entries"
                                   << "0 of 3";
        QTest::newRow("de, one") << "de" << 1 << "1 Eintrag"
                                 << "0 von 1";
        QTest::newRow("de, three") << "de" << 3 << "3 Einträge"
                                   << "0 von 3";
        // Albanian uses the same word for one entry and for three, while English and German change
        // it.
        QTest::newRow("sq, one") << "sq" << 1 << "1 hyrje"
                                 << "0 nga 1";
        QTest::newRow("sq, three") << "sq" << 3 << "3 hyrje"
                                   << "0 nga 3";
        // Zero takes the plural in English, and with no entries at all the match label reads "0 of
        // 0".
        QTest::newRow("en, none") << "en" << 0 << "0 entries"
                                  << "0 of 0";
    }
    void pillsInEveryLanguage() {
        QFETCH(QString, language);
        QFETCH(int, entries);
        QFETCH(QString, count);
        QFETCH(QString, match);
        // Declared before the screen, so the first labels are made in this language, and destroyed
        // after it, so the language does not change back while the screen still exists.
        Language chosen(language);
        Screen screen(UserRole::Worker, threeEntries().mid(0, entries));
        QCOMPARE(screen.vm.header()->entryCountLabel(), count);
        // A search nothing matches fixes the first number at 0, so just the total varies between
        // the rows.
        screen.vm.filter()->setSearch("no such word");
        QCOMPARE(screen.vm.filter()->matchLabel(), match);
    }

    void headerFollowsTheSite() {
        Screen screen(UserRole::Foreman);
        SiteLogViewModel& vm = screen.vm;
        QVERIFY(vm.header()->siteKnown());
        QCOMPARE(vm.header()->title(), QStringLiteral("Musterstraße 12"));
        QCOMPARE(vm.header()->monthLabel(), QStringLiteral("March 2027"));
        QCOMPARE(vm.header()->totalLabel(), QStringLiteral("33h 45min")); // 510 + 510 + 495 + 510
        // A second view model on the same registry and the same foreman, pointed at an id that was
        // never stored.
        SiteLogViewModel unknown;
        unknown.setRouteParams({{"siteId", "gone"}});
        unknown.attach(*screen.registry);
        drainEvents();
        QVERIFY(!unknown.header()->siteKnown());
        // Without a site the title falls back to a general word instead of staying blank.
        QCOMPARE(unknown.header()->title(), QStringLiteral("Site"));
        // The role alone is not enough: a foreman gets the site menu only for a site that exists.
        QVERIFY(!unknown.header()->showSiteMenu());
        QVERIFY(unknown.rows()->noEntries());
    }

    void monthComesFromTheLocation_data() {
        QTest::addColumn<QVariantMap>("params");
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        // The days offered run from two years before to two years after the year shown, in whole
        // years: 2025 gives 2023-01-01 to 2027-12-31.
        QTest::newRow("given") << QVariantMap{{"siteId", "site-t"},
                                              {"year", "2025"},
                                              {"month", "1"}}
                               << 2025 << 1 << "2023-01-01"
                               << "2027-12-31";
        // The current month of the test registry is March 2027, which stands in for whatever the
        // location leaves out.
        QTest::newRow("none: the current month")
            << QVariantMap{{"siteId", "site-t"}} << 2027 << 3 << "2025-01-01"
            << "2029-12-31";
        QTest::newRow("not numbers")
            << QVariantMap{{"siteId", "site-t"}, {"year", "x"}, {"month", "3a"}} << 2027 << 3
            << "2025-01-01"
            << "2029-12-31";
        // Year and month fall back separately: 2026 is kept, and the month 13 alone is replaced by
        // the current one.
        QTest::newRow("no such month")
            << QVariantMap{{"siteId", "site-t"}, {"year", "2026"}, {"month", "13"}} << 2026 << 3
            << "2024-01-01"
            << "2028-12-31";
    }
    void monthComesFromTheLocation() {
        QFETCH(QVariantMap, params);
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(QString, first);
        QFETCH(QString, last);
        // This case stores no "site-t", so no site's own month can take the place of the one in
        // the location.
        test::TestRegistry registry;
        SiteLogViewModel vm;
        vm.setRouteParams(params);
        vm.attach(*registry);
        QCOMPARE(vm.year(), year);
        QCOMPARE(vm.month(), month);
        QCOMPARE(vm.firstPickableDate(), first);
        QCOMPARE(vm.lastPickableDate(), last);
    }

    void tableOrCards_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("compact");
        QTest::addColumn<bool>("table");
        // The pairs around 760 and 900 pin both limits. From 760 to 899 the layout is no longer
        // compact but still too narrow for the table, so cards are shown there.
        QTest::newRow("phone") << 390 << true << false;
        QTest::newRow("759") << 759 << true << false;
        QTest::newRow("760") << 760 << false << false;
        QTest::newRow("899") << 899 << false << false;
        QTest::newRow("900") << 900 << false << true;
        QTest::newRow("desktop") << 1440 << false << true;
    }
    void tableOrCards() {
        QFETCH(int, width);
        QFETCH(bool, compact);
        QFETCH(bool, table);
        Screen screen(UserRole::Foreman);
        SiteLogViewModel& vm = screen.vm;
        vm.setWindowWidth(width);
        QCOMPARE(vm.compact(), compact);
        QCOMPARE(vm.fitsTable(), table);
        QCOMPARE(vm.showTable(), table);
        // Empty means that no choice has been made and the width decides.
        QCOMPARE(vm.tableOverride(), QString());
        // The user's choice stays, whatever the width does afterwards.
        vm.toggleView();
        QCOMPARE(vm.showTable(), !table);
        // The override names the view that was chosen, which is the opposite of the one the width
        // had picked.
        QCOMPARE(vm.tableOverride(), table ? QStringLiteral("cards") : QStringLiteral("table"));
        vm.setWindowWidth(table ? 390 : 1440);
        QCOMPARE(vm.showTable(), !table);
        // In the rows that began with a table the width is 390 by now, so the table shows only
        // because it was asked for.
        vm.showAs(true);
        QVERIFY(vm.showTable());
    }

    // Every custom column gives a table column and a cell per row (the table's width follows
    // them on the screen, see tst_site_log_screen).
    void rowsCarryACellPerColumn_data() {
        QTest::addColumn<int>("columns");
        QTest::newRow("none") << 0;
        QTest::newRow("one") << 1;
        QTest::newRow("five") << 5;
    }
    void rowsCarryACellPerColumn() {
        QFETCH(int, columns);
        QList<CustomColumn> list;
        // The ids "c0", "c1" and so on match none of the values in the entries, so the cells
        // counted below exist without a value to fill them.
        for (int i = 0; i < columns; ++i)
            list << CustomColumn{QStringLiteral("c%1").arg(i), QStringLiteral("C%1").arg(i),
                                 CustomColumnType::Text, i};
        Screen screen(UserRole::Foreman, threeEntries(), list);
        QCOMPARE(screen.vm.rows()->columns().size(), columns);
        QCOMPARE(screen.vm.rows()->allRows()[0].cellValues.size(), columns);
    }

    void whatAWorkerIsOffered_data() {
        QTest::addColumn<std::optional<UserRole>>("role");
        QTest::addColumn<bool>("manages");
        QTest::newRow("admin") << std::optional(UserRole::Admin) << true;
        QTest::newRow("foreman") << std::optional(UserRole::Foreman) << true;
        QTest::newRow("worker") << std::optional(UserRole::Worker) << false;
        // No signed-in user at all is treated like a worker and not as an error.
        QTest::newRow("nobody") << std::optional<UserRole>() << false;
    }
    void whatAWorkerIsOffered() {
        QFETCH(std::optional<UserRole>, role);
        QFETCH(bool, manages);
        Screen screen(role);
        QCOMPARE(screen.vm.header()->canManageTeam(), manages);
        // The site is known in this case, so the role decides about the menu.
        QCOMPARE(screen.vm.header()->showSiteMenu(), manages);
    }

    void duplicateStoresACopyAndSaysSaved() {
        Screen screen(UserRole::Foreman);
        SiteLogViewModel& vm = screen.vm;
        // The spy has to be connected before the first call, or a message sent early would be
        // lost.
        QSignalSpy messages(&vm, &SiteLogViewModel::message);
        QCOMPARE(vm.rows()->entryDate("a"), QStringLiteral("2027-03-01"));
        vm.duplicateEntry("a", "2030-01-01"); // after the last day offered: nothing
        vm.duplicateEntry("a", "2027-03-20");
        // Saving runs in the background, so the result is awaited. One message for two calls shows
        // that the refused date says nothing.
        QTRY_COMPARE(messages.size(), 1);
        QCOMPARE(messages[0][0].toString(), QStringLiteral("Saved"));
        // The three entries plus one copy. The total follows the stored data and so may come later
        // than the message.
        QTRY_COMPARE(vm.filter()->totalCount(), 4);
        const QList<SiteLogRow>& rows = vm.rows()->allRows();
        // The copy gets a new id that the test cannot know, so it is looked up by its date.
        const auto copy = std::find_if(rows.cbegin(), rows.cend(), [](const SiteLogRow& r) {
            return r.date == QDate(2027, 3, 20);
        });
        QVERIFY(copy != rows.cend());
        QVERIFY(copy->id != "a");
        // The first shift of "a" has the note "Fenster abgeklebt", so its absence here means it
        // was dropped.
        QVERIFY(!copy->shiftLines[0].hasNote); // a duplicate starts without notes
    }

    void deleteEntryAndSite() {
        Screen screen(UserRole::Foreman);
        SiteLogViewModel& vm = screen.vm;
        vm.deleteEntry("b");
        // The row leaves once the deletion has reached the watched data, hence the waiting
        // comparison.
        QTRY_COMPARE(screen.shownIds(), (QStringList{"a", "c"}));
        QSignalSpy deleted(&vm, &SiteLogViewModel::siteDeleted);
        vm.deleteSite();
        // The signal comes once, after the deletion has gone through. The broken-writes case
        // expects none.
        QTRY_COMPARE(deleted.size(), 1);
        QTRY_VERIFY(!vm.header()->siteKnown());
        QVERIFY(vm.rows()->noEntries());
        const auto all = screen.registry->read(allEntries);
        // The || stops when the list has no value, so it is looked into only when there is one. No
        // entry may still name the deleted site.
        QVERIFY(!all.hasValue() ||
                std::none_of(all.valueOrNone()->cbegin(), all.valueOrNone()->cend(),
                             [](const WorkEntry& e) { return e.siteId == "site-t"; }));
    }

    void renameTrimsAndRefusesBlanks_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<QString>("name");
        QTest::newRow("trimmed") << "  Hauptstraße 3 " << true << "Hauptstraße 3";
        // A name that differs from the old one in case alone is still a change and gets saved.
        QTest::newRow("other case only") << "MUSTERSTRASSE 12" << true << "MUSTERSTRASSE 12";
        QTest::newRow("blank") << "   " << false << "Musterstraße 12";
        QTest::newRow("empty") << "" << false << "Musterstraße 12";
    }
    void renameTrimsAndRefusesBlanks() {
        QFETCH(QString, typed);
        QFETCH(bool, saved);
        QFETCH(QString, name);
        Screen screen(UserRole::Foreman);
        // The return value says at once whether the name was accepted, not whether it was written:
        // with failing writes renameSite() returns true as well. The header follows later.
        QCOMPARE(screen.vm.renameSite(typed), saved);
        QTRY_COMPARE(screen.vm.header()->siteName(), name);
    }

    // A failed action says what went wrong; nothing pretends it worked.
    void failedActionsSayWhy_data() {
        QTest::addColumn<QString>("action");
        QTest::newRow("delete the site") << "deleteSite";
        QTest::newRow("duplicate a row") << "duplicate";
        QTest::newRow("delete a row") << "deleteRow";
        QTest::newRow("rename the site") << "rename";
    }
    void failedActionsSayWhy() {
        QFETCH(QString, action);
        // Both repositories are replaced by ones that read well and fail on writing, so the screen
        // loads as usual and only the action goes wrong.
        test::TestRegistry registry(
            {Override::value(sitesRepository, std::shared_ptr<SitesRepository>(
                                                  std::make_shared<BrokenWritesSites>())),
             Override::value(entriesRepository, std::shared_ptr<EntriesRepository>(
                                                    std::make_shared<BrokenWritesEntries>())),
             Override::value(currentUser,
                             std::optional<AppUser>(test::fixtureUser(UserRole::Foreman)))});
        SiteLogViewModel vm;
        vm.setRouteParams({{"siteId", "site-t"}, {"year", "2027"}, {"month", "3"}});
        vm.attach(*registry);
        QTRY_VERIFY(vm.header()->siteKnown());
        // Site and entries must be there before the action starts, as it works on what has been
        // loaded.
        QTRY_COMPARE(vm.filter()->totalCount(), 3);
        QSignalSpy messages(&vm, &SiteLogViewModel::message);
        QSignalSpy deleted(&vm, &SiteLogViewModel::siteDeleted);
        if (action == "deleteSite")
            vm.deleteSite();
        else if (action == "duplicate")
            vm.duplicateEntry("a", "2027-03-20");
        else if (action == "deleteRow")
            vm.deleteEntry("b");
        else
            QVERIFY(vm.renameSite("Hauptstraße 3"));
        QTRY_COMPARE(messages.size(), 1);
        // The message joins a general sentence with the text of the failure that travelled up from
        // the repository.
        QCOMPARE(messages[0][0].toString(), QStringLiteral("Something went wrong — disk full"));
        QCOMPARE(deleted.size(), 0);
        // The busy state has to end after a failure too, or the screen would stay busy with no
        // action running.
        QVERIFY(!vm.busy());
    }

    // The screen shows the site's month once the site is known, whatever the location says;
    // the duplicate picker's days follow it.
    void siteMonthWinsOverTheLocation_data() {
        QTest::addColumn<QVariantMap>("params");
        QTest::newRow("no month given") << QVariantMap{{"siteId", "site-t"}};
        // May 2027 in the location against November 2026 at the site: neither the year nor the
        // month of the location may win.
        QTest::newRow("another month given")
            << QVariantMap{{"siteId", "site-t"}, {"year", "2027"}, {"month", "5"}};
    }
    void siteMonthWinsOverTheLocation() {
        QFETCH(QVariantMap, params);
        test::TestRegistry registry;
        await(registry->read(sitesRepository)->save(Site{"site-t", "Altbau", 2026, 11}));
        SiteLogViewModel vm;
        vm.setRouteParams(params);
        vm.attach(*registry);
        // Until the site has been read the month can still be the location's, so the comparisons
        // wait for it.
        QTRY_VERIFY(vm.header()->siteKnown());
        QCOMPARE(vm.year(), 2026);
        QCOMPARE(vm.month(), 11);
        QCOMPARE(vm.header()->monthLabel(), QStringLiteral("November 2026"));
        // Two years either side of the site's year 2026, not of the year in the location.
        QCOMPARE(vm.firstPickableDate(), QStringLiteral("2024-01-01"));
        QCOMPARE(vm.lastPickableDate(), QStringLiteral("2028-12-31"));
    }

    // Each part says only what changed: typing a search does not touch the header.
    void partsSignalOnlyWhatChanged() {
        Screen screen(UserRole::Foreman);
        SiteLogViewModel& vm = screen.vm;
        // The spies start after Screen has settled, so the signals from loading are not counted.
        QSignalSpy title(vm.header(), &SiteLogHeader::titleChanged);
        QSignalSpy count(vm.header(), &SiteLogHeader::entryCountLabelChanged);
        QSignalSpy match(vm.filter(), &SiteLogFilterModel::matchLabelChanged);
        QSignalSpy people(vm.filter(), &SiteLogFilterModel::peopleChanged);
        QSignalSpy columns(vm.rows(), &SiteLogRowsModel::columnsChanged);
        vm.filter()->setSearch("estrich");
        // The label changes once for the whole search, to "1 of 3".
        QCOMPARE(match.size(), 1);
        QCOMPARE(title.size(), 0);
        // The header counts all entries of the site, and a search does not alter that number.
        QCOMPARE(count.size(), 0);
        QCOMPARE(people.size(), 0);
        QCOMPARE(columns.size(), 0);
        vm.filter()->setSearch("estrich"); // the same again: nothing
        QCOMPARE(match.size(), 1);
    }

    void retryReadsTheEntriesAgain() {
        // Kept as a shared pointer of its own, so the test can read the counter while the registry
        // uses the same object.
        auto flaky = std::make_shared<FlakyEntriesRepository>();
        test::TestRegistry registry(
            {Override::value(entriesRepository, std::shared_ptr<EntriesRepository>(flaky))});
        SiteLogViewModel vm;
        vm.setRouteParams({{"siteId", "site-t"}});
        vm.attach(*registry);
        drainEvents();
        QVERIFY(vm.rows()->status()->hasError());
        // The failed load leaves an error and no value, so it cannot be mistaken for a site with
        // an empty list.
        QVERIFY(!vm.rows()->status()->hasValue());
        // A failed load shows the bare text of the failure, without the sentence that is put
        // before it for failed actions.
        QCOMPARE(vm.rows()->status()->error(), QStringLiteral("service unavailable"));
        vm.rows()->status()->retry();
        drainEvents();
        // Exactly two: retry() starts one new watch, and the first had not been repeated by
        // itself.
        QCOMPARE(flaky->watches, 2);
        QVERIFY(!vm.rows()->status()->hasError());
        QVERIFY(vm.rows()->status()->hasValue());
        QCOMPARE(vm.filter()->totalCount(), 3);
    }
};

// The view model is tested without a screen, so an application without GUI will do.
QTEST_GUILESS_MAIN(TestSiteLog)
#include "tst_site_log.moc"
