/*
 * Checks how sites and their work entries are condensed into one summary per month of a year. The
 * table-driven case feeds plain lists to summarizeMonths and compares the resulting map, whose
 * keys are month numbers. The last case goes through the registry instead: it watches
 * monthSummaries(2027), stores a site and an entry, and expects the value to follow until the
 * watch ends. In both, a site's own year and month decide where its entries count.
 */
#include "features/entries/data/entries_sources.h"
#include "features/sitelog/data/month_sources.h"
#include "features/sitelog/domain/month_summary.h"
#include "features/sitelog/sitelog_fixtures.h"
#include "features/sites/data/sites_sources.h"
#include "support/test_support.h"

#include <QTest>

using namespace ostrelo;
using test::minutesEntry;
using test::site;

// The test table carries its columns as QVariant, which needs the type to be known to Qt's
// meta-type system. The macro has to stand outside every namespace, hence the qualified name.
Q_DECLARE_METATYPE(ostrelo::MonthSummaries)

namespace {
// Three ints in a row are easy to swap: entries first, then minutes, then sites. summary(3, 960,
// 2) means 3 entries with 960 minutes on 2 sites.
MonthSummary summary(int entryCount, int minutes, int siteCount) {
    return MonthSummary{entryCount, minutes, siteCount};
}
} // namespace

class TestMonthSummary : public QObject {
    Q_OBJECT
private slots:
    void emptySummaryIsAllZero() {
        QCOMPARE(MonthSummary::empty(), summary(0, 0, 0));
        QVERIFY(MonthSummary::empty().isEmpty());
        // A month with a site but no work is not empty; the site count matters as much as the
        // entries.
        QVERIFY(!summary(0, 0, 1).isEmpty());
    }

    void summarizesTheMonthsOfAYear_data() {
        QTest::addColumn<QList<Site>>("sites");
        QTest::addColumn<QList<WorkEntry>>("entries");
        QTest::addColumn<MonthSummaries>("expected");

        QTest::newRow("nothing at all") << QList<Site>{} << QList<WorkEntry>{} << MonthSummaries{};
        QTest::newRow("a site without entries counts with 0 entries")
            << QList<Site>{site("a", "A", 2027, 3)} << QList<WorkEntry>{}
            << MonthSummaries{{3, summary(0, 0, 1)}};
        // 480 + 450 + 30 = 960 minutes from three entries, while site "a" counts once although it
        // has two of them.
        QTest::newRow("two sites of one month add up")
            << QList<Site>{site("a", "A", 2027, 3), site("b", "B", 2027, 3)}
            << QList<WorkEntry>{minutesEntry("1", "a", {2027, 3, 2}, 480),
                                minutesEntry("2", "b", {2027, 3, 4}, 450),
                                minutesEntry("3", "a", {2027, 3, 5}, 30)}
            << MonthSummaries{{3, summary(3, 960, 2)}};
        // Site "a" belongs to January and collects 60 + 120 = 180 minutes, though one entry is
        // dated in February and the other in the year before.
        QTest::newRow("entries count under their site's month, whatever their date")
            << QList<Site>{site("a", "A", 2027, 1), site("b", "B", 2027, 2)}
            << QList<WorkEntry>{minutesEntry("1", "a", {2027, 2, 10}, 60),
                                minutesEntry("2", "a", {2026, 12, 31}, 120),
                                minutesEntry("3", "b", {2027, 1, 5}, 30)}
            << MonthSummaries{{1, summary(2, 180, 1)}, {2, summary(1, 30, 1)}};
        QTest::newRow("months without sites have no key, even with entries dated in them")
            << QList<Site>{site("a", "A", 2027, 5)}
            << QList<WorkEntry>{minutesEntry("1", "a", {2027, 6, 1}, 60)}
            << MonthSummaries{{5, summary(1, 60, 1)}};
        // The entry on site "a" is dated in 2027 but still drops out, because its site belongs to
        // 2026.
        QTest::newRow("sites of other years and their entries are left out")
            << QList<Site>{site("a", "A", 2026, 3), site("b", "B", 2027, 3)}
            << QList<WorkEntry>{minutesEntry("1", "a", {2027, 3, 1}, 60),
                                minutesEntry("2", "b", {2027, 3, 1}, 90)}
            << MonthSummaries{{3, summary(1, 90, 1)}};
        QTest::newRow("entries of unknown sites are left out")
            << QList<Site>{site("a", "A", 2027, 3)}
            << QList<WorkEntry>{minutesEntry("1", "gone", {2027, 3, 1}, 60)}
            << MonthSummaries{{3, summary(0, 0, 1)}};
        QTest::newRow("an entry of 0 minutes still counts as an entry")
            << QList<Site>{site("a", "A", 2027, 3)}
            << QList<WorkEntry>{test::entry("1", "a", {2027, 3, 1})}
            << MonthSummaries{{3, summary(1, 0, 1)}};
        QTest::newRow("December and January are their own months")
            << QList<Site>{site("a", "A", 2027, 12), site("b", "B", 2027, 1)}
            << QList<WorkEntry>{minutesEntry("1", "a", {2027, 12, 24}, 15)}
            << MonthSummaries{{1, summary(0, 0, 1)}, {12, summary(1, 15, 1)}};
    }
    void summarizesTheMonthsOfAYear() {
        QFETCH(QList<Site>, sites);
        QFETCH(QList<WorkEntry>, entries);
        QFETCH(MonthSummaries, expected);
        QCOMPARE(summarizeMonths(2027, sites, entries), expected);
    }

    // The source: keyed by year, follows the site and entry tables, goes when unwatched.
    void sourceFollowsTheTablesAndIsDisposedWhenUnwatched() {
        test::TestRegistry registry; // demo data: two sites in March 2027, one entry each
        {
            // The handle keeps the source alive. The braces around this part end the watch at a
            // known point, so the disposal can be checked after them.
            auto march = registry->watch(monthSummaries(2027));
            int changes = 0;
            march.onChange([&] { ++changes; });
            test::drainEvents();
            const MonthSummaries before = march.value();
            // Months without a site have no key, so March stands alone at first.
            QCOMPARE(before.keys(), QList<int>{3});
            QCOMPARE(before.value(3).siteCount, 2);
            QCOMPARE(before.value(3).entryCount, 2);
            // The three lengths add up to 1365 minutes over the two entries.
            QCOMPARE(before.value(3).minutes, 525 + 510 + 330);
            QVERIFY(registry->read(monthSummaries(2026)).isEmpty());

            // A site in January and an entry on it, dated in February.
            const Site january = site("jan", "Januarbaustelle", 2027, 1);
            test::await(registry->read(sitesRepository)->save(january));
            // Dated in February on a January site: the 240 minutes must appear under key 1, and no
            // key 2 may arise.
            const WorkEntry late = minutesEntry("late", "jan", {2027, 2, 3}, 240);
            test::await(registry->read(entriesRepository)->save(late));
            test::drainEvents();
            // Two saves may signal more than once, so the case asks for at least one change and
            // not for an exact number.
            QVERIFY(changes > 0);
            const MonthSummaries after = march.value();
            QCOMPARE(after.keys(), (QList<int>{1, 3}));
            QCOMPARE(after.value(1), summary(1, 240, 1));
            // March has to come out of the recalculation unchanged.
            QCOMPARE(after.value(3), before.value(3));
            // Still present while watched, which gives the opposite check after the scope its
            // meaning.
            QVERIFY(registry->contains(monthSummaries(2027)));
        }
        // The source goes once pending events have run, not at the closing brace itself.
        test::drainEvents();
        QVERIFY(!registry->contains(monthSummaries(2027)));
    }
};

// Nothing here opens a window, so an application without GUI is enough.
QTEST_GUILESS_MAIN(TestMonthSummary)
#include "tst_month_summary.moc"
