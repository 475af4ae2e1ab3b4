// Measure sheets: the area arithmetic, typed sides, measuring lines on a photo, the service's
// rows and the working copy of the editor.
#include "features/measures/data/local_measures_repository.h"
#include "features/measures/data/measure_editor.h"
#include "features/measures/data/measure_rows.h"
#include "support/test_support.h"

#include <QJsonArray>
#include <QTest>
#include <cmath>
#include <limits>

using namespace ostrelo;
using test::await;

namespace {
// Builds an item from two sides in metres and an optional label. It starts from
// MeasureItem::empty(), so the dimensions keep their defaults; itemsGoOutInOrderWithTheirPosition
// relies on those being length and height.
MeasureItem sides(double first, double second, const QString& label = {}) {
    MeasureItem item = MeasureItem::empty();
    item.lengthM = first;
    item.heightM = second;
    item.label = label;
    return item;
}
// Non-finite inputs shared by the tables below. The code under test has to turn them into 0,
// because a single NaN in a sum would make the whole total NaN.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
} // namespace

// Qt Test runs the private slots one after another. Where a slot has a partner ending in _data,
// the partner fills a table first and the slot then runs once per row, fetching the columns by
// name. The column names and types in the two must therefore agree. The other slots run once and
// build their own input.
class TestMeasures : public QObject {
    Q_OBJECT
private slots:
    // Rounding to two decimals follows the double as it is held in memory, not the decimal text.
    // 1.005 is held as about 1.00499999999999989 and so goes down to 1.0, while 12.345 is held
    // slightly above its text and goes up to 12.35.
    void fix2RoundsTheStoredBinaryValue_data() {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("expected");
        QTest::newRow("0.999") << 0.999 << 1.0;
        QTest::newRow("1.005 is stored below") << 1.005 << 1.0;
        QTest::newRow("12.345") << 12.345 << 12.35; // stored just above
        QTest::newRow("no number") << kNaN << 0.0;
        QTest::newRow("infinite") << kInf << 0.0;
        // Rounding -0.001 the plain way gives negative zero, which could then be shown with a
        // minus sign.
        QTest::newRow("tiny negative") << -0.001 << 0.0;
    }
    void fix2RoundsTheStoredBinaryValue() {
        QFETCH(double, x);
        QFETCH(double, expected);
        QCOMPARE(fix2(x), expected);
        // QCOMPARE treats 0.0 and -0.0 as equal, so the sign needs its own check. Negative results
        // other than zero pass; only -0.0 fails.
        QVERIFY(!std::signbit(fix2(x)) || fix2(x) != 0);
    }

    // Each row gives the items, the area expected for each of them in the same order, and the
    // sheet's total.
    void areasAndTotals_data() {
        QTest::addColumn<QList<MeasureItem>>("items");
        QTest::addColumn<QList<double>>("areas");
        QTest::addColumn<double>("total");
        QTest::newRow("the demo sheet")
            << QList<MeasureItem>{sides(12.5, 8), sides(9, 8)} << QList<double>{100, 72} << 172.0;
        // Each 0.3333 m² is rounded to 0.33, and three of them add up to 0.99. Summing first would
        // give 0.9999 and a total of 1.00, which would not match the areas listed above it.
        QTest::newRow("each area rounded before the sum")
            << QList<MeasureItem>{sides(0.3333, 1), sides(0.3333, 1), sides(0.3333, 1)}
            << QList<double>{0.33, 0.33, 0.33} << 0.99;
        QTest::newRow("no items") << QList<MeasureItem>{} << QList<double>{} << 0.0;
        QTest::newRow("a side of 0") << QList<MeasureItem>{sides(0, 8)} << QList<double>{0} << 0.0;
        QTest::newRow("a negative side counts as 0")
            << QList<MeasureItem>{sides(-3, 8), sides(2, 2)} << QList<double>{0, 4} << 4.0;
        // Each unusable side makes only its own area 0, so the 2 by 2 item still counts and the
        // total is 4.
        QTest::newRow("no number counts as 0")
            << QList<MeasureItem>{sides(kNaN, 8), sides(kInf, 1), sides(2, 2)}
            << QList<double>{0, 0, 4} << 4.0;
        // A side beyond the limit makes the area 0; it is not cut down to kMaxSideM.
        QTest::newRow("1e9 m counts as 0")
            << QList<MeasureItem>{sides(1e9, 1e9), sides(3, 1)} << QList<double>{0, 3} << 3.0;
        // The limit itself is still accepted: 10000 m by 10000 m gives 1e8 m².
        QTest::newRow("the longest side")
            << QList<MeasureItem>{sides(kMaxSideM, kMaxSideM)} << QList<double>{1e8} << 1e8;
    }
    void areasAndTotals() {
        QFETCH(QList<MeasureItem>, items);
        QFETCH(QList<double>, areas);
        QFETCH(double, total);
        QList<double> got;
        for (const MeasureItem& item : items)
            got << item.areaM2();
        QCOMPARE(got, areas);
        MeasureSheet sheet;
        sheet.items = items;
        QCOMPARE(sheet.totalArea(), total);
        QVERIFY(std::isfinite(sheet.totalArea()));
    }

    // Rejected text yields 0 metres together with a problem. Since empty text and "0" also yield 0
    // metres, a caller has to look at the problem to tell a valid zero from a failed entry.
    void typedSides_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("metres");
        QTest::addColumn<int>("problem");
        using P = SideInput::Problem;
        QTest::newRow("empty") << "" << 0.0 << int(P::None);
        QTest::newRow("a comma") << "3,5" << 3.5 << int(P::None);
        QTest::newRow("a point") << "3.5" << 3.5 << int(P::None);
        QTest::newRow("blanks around") << " 12.5 " << 12.5 << int(P::None);
        QTest::newRow("zero") << "0" << 0.0 << int(P::None);
        QTest::newRow("two separators") << "3,5,1" << 0.0 << int(P::NotANumber);
        QTest::newRow("letters") << "3m" << 0.0 << int(P::NotANumber);
        QTest::newRow("negative") << "-2" << 0.0 << int(P::Negative);
        QTest::newRow("1e9 written out") << "1000000000" << 0.0 << int(P::TooLarge);
        // Exponent notation is read as a number, so it meets the same upper limit as the
        // written-out form instead of failing like the letters in "3m".
        QTest::newRow("1e9") << "1e9" << 0.0 << int(P::TooLarge);
        QTest::newRow("the longest side") << "10000" << 10000.0 << int(P::None);
    }
    void typedSides() {
        QFETCH(QString, text);
        QFETCH(double, metres);
        QFETCH(int, problem);
        const SideInput input = parseSide(text);
        QCOMPARE(input.metres, metres);
        QCOMPARE(int(input.problem), problem);
    }

    // At least one decimal is kept, so 8 becomes "8.0", and a second one appears when needed, as
    // in "0.33". Large values are written out without an exponent, and NaN reads as zero.
    void shortDecimals() {
        QCOMPARE(shortDecimal(12.5), QStringLiteral("12.5"));
        QCOMPARE(shortDecimal(8), QStringLiteral("8.0"));
        QCOMPARE(shortDecimal(172), QStringLiteral("172.0"));
        QCOMPARE(shortDecimal(0.33), QStringLiteral("0.33"));
        QCOMPARE(shortDecimal(kNaN), QStringLiteral("0.0"));
        QCOMPARE(shortDecimal(1e8), QStringLiteral("100000000.0"));
    }

    // The Length results for "depth" and the empty name come from the fallback that the test
    // passes in. The other two rows expect something different from the fallback, so they show
    // that the name itself was recognised.
    void dimensionsByName_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("expected");
        QTest::newRow("width with blanks") << " width " << int(MeasureDimension::Width);
        QTest::newRow("height") << "height" << int(MeasureDimension::Height);
        QTest::newRow("unknown") << "depth" << int(MeasureDimension::Length);
        QTest::newRow("empty") << "" << int(MeasureDimension::Length);
    }
    void dimensionsByName() {
        QFETCH(QString, name);
        QFETCH(int, expected);
        QCOMPARE(int(dimensionFromName(name, MeasureDimension::Length)), expected);
    }

    // The four numbers are x1, y1, x2, y2 as fractions of the photo, with 0 and 1 being its edges.
    void linesAreClippedToThePhoto_data() {
        QTest::addColumn<QList<double>>("given");
        QTest::addColumn<QList<double>>("expected");
        QTest::newRow("inside") << QList<double>{0.1, 0.2, 0.8, 0.9}
                                << QList<double>{0.1, 0.2, 0.8, 0.9};
        // The line is cut where it crosses the edge, so its direction is kept. From (0.5, 0.5) to
        // (1.5, 1.0) it reaches x = 1 halfway, where y is 0.75. Limiting each coordinate on its
        // own would give y = 1.0 and tilt the line.
        QTest::newRow("across the right edge")
            << QList<double>{0.5, 0.5, 1.5, 1.0} << QList<double>{0.5, 0.5, 1.0, 0.75};
        QTest::newRow("across two edges")
            << QList<double>{-0.5, 0.5, 1.5, 0.5} << QList<double>{0.0, 0.5, 1.0, 0.5};
        // With no part inside there is nothing to cut, so each end is moved to the nearest edge: x
        // goes from 1.2 and 1.4 to 1.0 and the y values stay. The line is kept rather than
        // dropped.
        QTest::newRow("wholly beside: onto the edge")
            << QList<double>{1.2, 0.2, 1.4, 0.4} << QList<double>{1.0, 0.2, 1.0, 0.4};
        // Both NaN and infinity become 0, not the nearer edge, so this line shrinks to the point
        // (0, 0.5).
        QTest::newRow("no numbers")
            << QList<double>{kNaN, 0.5, kInf, 0.5} << QList<double>{0.0, 0.5, 0.0, 0.5};
    }
    void linesAreClippedToThePhoto() {
        QFETCH(QList<double>, given);
        QFETCH(QList<double>, expected);
        const MeasureLine line{QStringLiteral("l"),  given[0], given[1], given[2], given[3],
                               QStringLiteral("3 m")};
        const MeasureLine clipped = line.clipped();
        const QList<double> got{clipped.x1, clipped.y1, clipped.x2, clipped.y2};
        // Cutting at an edge involves division, so a small absolute tolerance is used. The
        // relative comparison in QCOMPARE would accept no deviation at all where 0 is expected.
        for (int i = 0; i < 4; ++i)
            QVERIFY2(std::abs(got[i] - expected[i]) < 1e-9,
                     qPrintable(QStringLiteral("%1: %2").arg(i).arg(got[i])));
        QCOMPARE(clipped.label, QStringLiteral("3 m"));
    }

    // The items arrive as c, a, b and have to be sorted by position. The row also mixes in a
    // number sent as text, absent fields, an unknown dimension and an unreadable date, all of
    // which are tolerated.
    void aRowOfTheServiceBecomesASheet() {
        const QJsonObject row{
            {"id", "s1"},
            {"year", 2027},
            {"month", 3},
            {"measure_items",
             QJsonArray{
                 QJsonObject{{"id", "c"}, {"position", 2}, {"length_m", 3}, {"height_m", "2.5"}},
                 QJsonObject{{"id", "a"},
                             {"position", 0},
                             {"label", "Wand"},
                             {"length_m", 1.5},
                             {"first_dim", " width "},
                             {"second_dim", ""}},
                 QJsonObject{{"id", "b"}, {"position", 1}, {"first_dim", "depth"}}}},
            {"measure_photos",
             QJsonArray{
                 QJsonObject{{"id", "p1"},
                             {"storage_path", "s1/p1.jpg"},
                             {"captured_at", "not a date"},
                             {"measure_lines",
                              QJsonArray{QJsonObject{
                                  {"id", "l1"}, {"x1", 0}, {"y1", 0.5}, {"x2", 1}, {"y2", 0.5}}}}},
                 QJsonObject{{"id", "p2"}, {"storage_path", "s1/p2.jpg"}}}},
        };
        const QDateTime now = test::pinnedNow();
        // The map leads from storage path to URL and covers only p2. The time passed last stands
        // in for a capture date that cannot be read.
        const MeasureSheet sheet = measureSheetFromRow(
            row, {{QStringLiteral("s1/p2.jpg"), QStringLiteral("https://x/p2")}}, now);
        QCOMPARE(sheet.name, QString());
        QCOMPARE(sheet.items.size(), 3);
        QCOMPARE(sheet.items[0].id, QStringLiteral("a"));
        QCOMPARE(sheet.items[1].id, QStringLiteral("b"));
        QCOMPARE(sheet.items[2].id, QStringLiteral("c"));
        QCOMPARE(sheet.items[0].firstDimension, MeasureDimension::Width);
        // The empty second_dim falls back to Height, while the unknown first_dim of item b falls
        // back to Length: each of the two sides has its own default.
        QCOMPARE(sheet.items[0].secondDimension, MeasureDimension::Height);
        QCOMPARE(sheet.items[1].firstDimension, MeasureDimension::Length);
        QCOMPARE(sheet.items[0].heightM, 0.0);
        QCOMPARE(sheet.items[2].heightM, 2.5);
        QCOMPARE(sheet.items[2].areaM2(), 7.5);
        QCOMPARE(sheet.photos.size(), 2);
        QCOMPARE(sheet.photos[0].attachment.capturedAt, now);
        QVERIFY(!sheet.photos[0].attachment.url);
        QCOMPARE(sheet.photos[1].attachment.url, QStringLiteral("https://x/p2"));
        QCOMPARE(sheet.photos[0].lines.size(), 1);
        QCOMPARE(sheet.photos[0].lines[0].label, QString());
    }

    // Unlike the gaps tolerated above, a missing id, year or line coordinate makes the whole read
    // throw. The last row lacks only y2, and even that is not replaced by 0, which would put a
    // wrong line on the photo.
    void aBrokenRowFailsTheRead_data() {
        QTest::addColumn<QJsonObject>("row");
        QTest::newRow("no year") << QJsonObject{{"id", "s"}, {"month", 3}};
        QTest::newRow("no id") << QJsonObject{{"year", 2027}, {"month", 3}};
        QTest::newRow("a line without a coordinate") << QJsonObject{
            {"id", "s"},
            {"year", 2027},
            {"month", 3},
            {"measure_photos",
             QJsonArray{QJsonObject{
                 {"id", "p"},
                 {"measure_lines",
                  QJsonArray{QJsonObject{{"id", "l"}, {"x1", 0}, {"y1", 0}, {"x2", 1}}}}}}}};
    }
    void aBrokenRowFailsTheRead() {
        QFETCH(QJsonObject, row);
        QVERIFY_THROWS_EXCEPTION(std::exception, measureSheetFromRow(row, {}, test::pinnedNow()));
    }

    // The position written out is the item's index in the list, the counterpart of the sorting
    // done when a row is read.
    void itemsGoOutInOrderWithTheirPosition() {
        MeasureSheet sheet = newMeasureSheet(2027, 3, QStringLiteral("A"));
        sheet.items = {sides(1, 2), sides(3, 4)};
        const QJsonArray rows = measureItemRows(sheet);
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows[1].toObject().value("position").toInt(), 1);
        QCOMPARE(rows[1].toObject().value("length_m").toDouble(), 3.0);
        QCOMPARE(rows[0].toObject().value("first_dim").toString(), QStringLiteral("length"));
        QCOMPARE(rows[0].toObject().value("second_dim").toString(), QStringLiteral("height"));
        QCOMPARE(measureSheetToRow(sheet.withName(QStringLiteral("  Haus  ")))["name"].toString(),
                 QStringLiteral("Haus"));
    }

    void theDemoSheet() {
        FixedClock clock(test::pinnedNow());
        LocalMeasuresRepository repository(clock);
        QList<MeasureSheet> sheets;
        // The callback writes into sheets, which is declared before the subscription and so
        // outlives it. QTRY_COMPARE keeps the event loop running until the list has arrived.
        auto sub = repository.watchAll().listen([&](const QList<MeasureSheet>& l) { sheets = l; });
        QTRY_COMPARE(sheets.size(), 1);
        QCOMPARE(sheets.first().id, QStringLiteral("sheet-1"));
        QCOMPARE(sheets.first().totalArea(), 172.0);
        QCOMPARE(sheets.first().year, test::pinnedNow().date().year());
    }

    // The local month list compares names ignoring case.
    void theLocalMonthListIsByNameIgnoringCase() {
        FixedClock clock(test::pinnedNow());
        LocalMeasuresRepository repository(clock, LocalData{nullptr, false});
        await(repository.save(newMeasureSheet(2027, 5, {}).withName(QStringLiteral("Birne"))));
        await(repository.save(newMeasureSheet(2027, 5, {}).withName(QStringLiteral("apfel"))));
        // This name would sort before both others, so it would show up at once if the month were
        // not filtered.
        await(repository.save(newMeasureSheet(2027, 6, {}).withName(QStringLiteral("Anderer"))));
        QStringList names;
        auto sub =
            repository.watchSheetsForMonth(2027, 5).listen([&](const QList<MeasureSheet>& l) {
                // Each delivery carries the full list, so the names are collected afresh;
                // otherwise earlier deliveries would pile up. A case-sensitive order would put
                // "Birne" before "apfel".
                names.clear();
                for (const MeasureSheet& s : l)
                    names << s.name;
            });
        QTRY_COMPARE(names, QStringList({"apfel", "Birne"}));
    }

    // Saving drops the surfaces without sides or label; the one with only a label stays.
    void savingDropsEmptySurfaces() {
        FixedClock clock(test::pinnedNow());
        auto repository =
            std::make_shared<LocalMeasuresRepository>(clock, LocalData{nullptr, false});
        const MeasureSheet fresh = newMeasureSheet(2027, 3, QStringLiteral("Ana"));
        // A new sheet already holds one blank item, which the first save below has to drop.
        QCOMPARE(fresh.items.size(), 1);
        auto editor = makeController<MeasureEditor>(fresh, true, repository);
        const auto untouched = await(editor->save());
        QVERIFY(untouched);
        QVERIFY(untouched->items.isEmpty());

        editor->addItem();
        const QString labelled = editor->addItem();
        // This is a copy, so the label reaches the sheet only through updateItem. New items are
        // added at the end, which is why last() is the one just created.
        MeasureItem named = editor->sheet().items.last();
        QCOMPARE(named.id, labelled);
        named.label = QStringLiteral("Nische");
        editor->updateItem(named);
        const QString blank = editor->addItem();
        MeasureItem spaces = editor->sheet().items.last();
        // A label made only of blanks counts as no label, so this surface is dropped too. Of the
        // three added, only "Nische" survives.
        spaces.label = QStringLiteral("   ");
        editor->updateItem(spaces);
        const auto saved = await(editor->save());
        QVERIFY(saved);
        QCOMPARE(saved->items.size(), 1);
        QCOMPARE(saved->items.first().label, QStringLiteral("Nische"));
        QVERIFY(!editor->isDirty());
        // The editor takes over the saved sheet, so the dropped surfaces also vanish from the
        // working copy and it no longer counts as changed.
        QCOMPARE(editor->sheet(), *saved);
        Q_UNUSED(blank);
    }

    void aPhotoFromTheAnnotatorKeepsItsLinesOnThePhoto() {
        FixedClock clock(test::pinnedNow());
        auto repository =
            std::make_shared<LocalMeasuresRepository>(clock, LocalData{nullptr, false});
        auto editor = makeController<MeasureEditor>(newMeasureSheet(2027, 3, {}), true, repository);
        const Attachment photo = Attachment::picked(QByteArray("jpeg"), test::pinnedNow());
        editor->addPhotos({photo});
        MeasurePhoto annotated = editor->sheet().photos.first();
        annotated.attachment = annotated.attachment.withCaption(QStringLiteral("Nord"));
        annotated.lines = {
            MeasureLine{QStringLiteral("l"), -0.2, 0.5, 0.5, 0.5, QStringLiteral("2 m")}};
        // The edited copy replaces the photo with its caption and lines, and the lines are clipped
        // on the way in: the start at x = -0.2 moves to 0. The photo keeps the id of the picked
        // attachment, which the removal below depends on.
        editor->updatePhoto(annotated);
        const MeasurePhoto kept = editor->sheet().photos.first();
        QCOMPARE(kept.attachment.caption, QStringLiteral("Nord"));
        QCOMPARE(kept.lines.first().x1, 0.0);
        editor->removePhoto(photo.id);
        QVERIFY(editor->sheet().photos.isEmpty());
    }
};

// Runs the tests under a QCoreApplication, which needs no display but still provides the event
// loop for the waiting tests. The moc output is included below because the Q_OBJECT class is
// defined in this source file.
QTEST_GUILESS_MAIN(TestMeasures)
#include "tst_measures.moc"
