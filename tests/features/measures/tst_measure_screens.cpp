// The measure sheet screens over the local backend: the list of a period with its count and
// sum, deleting from it, the editor's working copy (surfaces, sides as typed, the table view,
// photos) and saving it, the photo annotator, and a quote drafted from a sheet.
#include "core/data/file_saver.h"
#include "core/data/photo_sources.h"
#include "features/measures/data/measure_editor.h"
#include "features/measures/data/measures_sources.h"
#include "features/measures/domain/annotated_photo.h"
#include "features/measures/presentation/measure_annotator_model.h"
#include "features/measures/presentation/measure_editor_view_model.h"
#include "features/measures/presentation/measure_sheets_view_model.h"
#include "features/offers/data/offers_sources.h"
#include "features/offers/presentation/offer_editor_view_model.h"
#include "support/app_harness.h"
#include "support/photo_fixtures.h"

#include <QBuffer>
#include <QDir>
#include <QImageReader>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace ostrelo;

namespace {

// Stands in for the system's picker: each call hands back a copy of the pictures in next, at once
// and whatever the argument.
class FakePicker final : public ImagePicker {
public:
    QList<PickedImage> next;
    QCoro::Task<QList<PickedImage>> pickImages(bool) override { co_return next; }
};

// Starts the app in English, signs in and only then goes to the location, so the screen opens for
// a signed-in user. The texts the tests compare depend on that locale. Overrides are handed over
// here because the harness takes them when it is built.
std::unique_ptr<test::AppHarness> at(const QString& location, QSize size = {1440, 900},
                                     std::vector<Override> extra = {}) {
    auto app = std::make_unique<test::AppHarness>(
        "/", size, QHash<QString, QVariant>{{"locale", "en"}}, std::move(extra));
    app->signInAs("vorarbeiter@ostrelo.example");
    if (location != "/") {
        app->router().go(location);
        app->settle();
    }
    return app;
}

std::optional<MeasureSheet> stored(const SourceHandle<AsyncValue<QList<MeasureSheet>>>& handle,
                                   const QString& id) {
    for (const MeasureSheet& s : handle.value().valueOrNone().value_or(QList<MeasureSheet>{}))
        if (s.id == id)
            return s;
    return std::nullopt;
}

// Fills only what the tests need. An empty name is allowed and is what the deletion test relies
// on; the year and month decide in which period the sheet is listed.
MeasureSheet sheetOf(const QString& id, int year, int month, const QString& name,
                     QList<MeasureItem> items) {
    MeasureSheet sheet;
    sheet.id = id;
    sheet.year = year;
    sheet.month = month;
    sheet.name = name;
    sheet.items = std::move(items);
    return sheet;
}

// A surface of two sides in metres; sides("n1", 2, 3) stands for 6 m².
MeasureItem sides(const QString& id, double a, double b, const QString& label = {}) {
    MeasureItem item;
    item.id = id;
    item.label = label;
    item.lengthM = a;
    item.heightM = b;
    return item;
}

// Saves through the repository, past the editor, and lets the app settle so that the open screen
// can pick up the change before the test goes on.
void put(test::AppHarness& app, const MeasureSheet& sheet) {
    test::await(app.registry().read(measuresRepository)->save(sheet));
    app.settle();
}

// Surfaces and photos made during a test have ids the test can't know, so it searches by prefix
// and cuts the id out of the name. The search goes level by level and takes the first visible
// match, or returns nullptr, which lets QTRY_VERIFY poll it. The underscore at the end of a prefix
// matters: "measureItem_" does not match "measureItemRemove_".
QQuickItem* firstNamed(const test::AppHarness& app, const QString& prefix) {
    QList<QQuickItem*> pending{app.window()->contentItem()};
    while (!pending.isEmpty()) {
        QQuickItem* item = pending.takeFirst();
        if (item->isVisible() && item->objectName().startsWith(prefix))
            return item;
        pending << item->childItems();
    }
    return nullptr;
}

} // namespace

// The screen tests each start their own app through at(). The period filter, the annotator's model
// and the drawn picture are tested directly, without a window. Waiting checks come before plain
// ones, because visibleItem gives nothing to read a property from until the item is there.
class TestMeasureScreens : public QObject {
    Q_OBJECT
private slots:
    // ---- the list ----------------------------------------------------------------------

    void theListShowsThePeriodsSheetsWithCountAndSum() {
        auto app = at("/measure");
        QTRY_VERIFY(app->visibleItem("measureSheetsScreen"));
        // The demo sheet of this month: 172 m².
        QTRY_VERIFY(app->visibleItem("sheetCard_sheet-1"));
        // The sum above the list has two decimals and the area on the card has one, so the same
        // 172 m² is expected in two spellings.
        QCOMPARE(app->visibleItem("sheetCount")->property("label").toString(),
                 QStringLiteral("1 calculation"));
        QCOMPARE(app->visibleItem("sheetSum")->property("label").toString(),
                 QStringLiteral("172.00 m²"));
        QVERIFY(app->visibleItem("sheetCard_sheet-1"));
        QCOMPARE(app->visibleItem("sheetArea")->property("label").toString(),
                 QStringLiteral("172.0 m²"));
        QCOMPARE(app->visibleItem("sheetItems")->property("label").toString(),
                 QStringLiteral("2× Area"));
    }

    void anEmptyPeriodSaysSoWithoutASum() {
        auto app = at("/measure");
        // Removes the only sheet of the month, which leaves the period empty while the screen is
        // open.
        test::await(app->registry().read(measuresRepository)->remove(QStringLiteral("sheet-1")));
        app->settle();
        QTRY_VERIFY(app->visibleItem("sheetsEmpty"));
        QCOMPARE(app->visibleItem("sheetCount")->property("label").toString(),
                 QStringLiteral("0 calculations"));
        // With nothing to add up the sum is left out, not shown as 0.
        QVERIFY(!app->visibleItem("sheetSum"));
    }

    void theListKeepsThePeriodNewestMonthFirst() {
        // The pinned clock gives the same month on each run, so the sheets below keep their place
        // in the period.
        const QDate today = test::pinnedNow().date();
        const QDate last = today.addMonths(-1);
        // The older sheet is put first, so the expected order b, a can only come from sorting. The
        // third lies three years back and has to fall out of the period.
        const QList<MeasureSheet> sheets{
            sheetOf("a", last.year(), last.month(), "Last month", {sides("a1", 1, 1)}),
            sheetOf("b", today.year(), today.month(), "", {sides("b1", 2, 2)}),
            sheetOf("c", today.year() - 3, 1, "Long ago", {})};
        const QList<MeasureSheet> shown = shownSheets(sheets, Period::ThisYear, today);
        QStringList ids;
        for (const MeasureSheet& s : shown)
            ids << s.id;
        // Should the pinned date be in January, last month belongs to the year before and only "b"
        // is left.
        QCOMPARE(ids, today.month() == 1 ? QStringList{"b"} : QStringList({"b", "a"}));
    }

    void deletingAsksAndNamesTheSheet() {
        auto app = at("/measure");
        // The sheet gets the pinned year and month; in another month the list would not show it.
        put(*app, sheetOf("nameless", test::pinnedNow().date().year(),
                          test::pinnedNow().date().month(), "", {sides("n1", 2, 3)}));
        QTRY_VERIFY(app->visibleItem("sheetCard_nameless"));
        // A sheet without a name is listed under a substitute heading. It is looked up inside this
        // card, since the demo sheet's card has a heading too.
        QCOMPARE(test::within(*app, "sheetCard_nameless", "sheetHeading")->property("text"),
                 QVariant(QStringLiteral("New calculation")));
        QVERIFY(app->click("sheetMenu_nameless"));
        QTRY_VERIFY(app->visibleItem("sheetDelete_nameless"));
        QVERIFY(app->click("sheetDelete_nameless"));
        QTRY_VERIFY(app->visibleItem("deleteSheetLabel"));
        QCOMPARE(app->text("deleteSheetLabel"), QStringLiteral("Delete calculation"));
        // Cancelling is tried first and must leave the card in place; the second round confirms.
        QVERIFY(app->click("deleteSheetCancel"));
        QTRY_VERIFY(!app->visibleItem("deleteSheetLabel"));
        QVERIFY(app->visibleItem("sheetCard_nameless"));
        QVERIFY(app->click("sheetMenu_nameless"));
        QTRY_VERIFY(app->visibleItem("sheetDelete_nameless"));
        QVERIFY(app->click("sheetDelete_nameless"));
        QTRY_VERIFY(app->visibleItem("deleteSheetConfirm"));
        QVERIFY(app->click("deleteSheetConfirm"));
        QTRY_VERIFY(!app->visibleItem("sheetCard_nameless"));
        // The other sheet is still there, so the deletion hit only the one that was chosen.
        QVERIFY(app->visibleItem("sheetCard_sheet-1"));
    }

    // ---- the editor --------------------------------------------------------------------

    void aNewSheetStartsWithOneSurfaceAndSavesWithoutIt() {
        auto app = at("/measure/new");
        QTRY_VERIFY(app->visibleItem("measureEditorScreen"));
        // The handle is taken before saving and read afterwards, so the test sees the stored list
        // and not the editor's copy.
        auto sheets = app->registry().watch(allSheets);
        QTRY_VERIFY(firstNamed(*app, "measureItem_"));
        // One surface: no remove button.
        QVERIFY(!firstNamed(*app, "measureItemRemove_"));
        QVERIFY(app->type("sheetName", "Haus Berger"));
        QVERIFY(app->click("saveSheet"));
        QTRY_VERIFY(app->visibleItem("measureSheetsScreen"));
        bool found = false;
        // The new sheet is found by its name, as its id is not known to the test.
        for (const MeasureSheet& s : sheets.value().valueOrNone().value_or(QList<MeasureSheet>{}))
            if (s.name == QStringLiteral("Haus Berger")) {
                found = true;
                // The surface the editor starts with was never filled in, so it is not stored.
                QVERIFY(s.items.isEmpty());
                QCOMPARE(s.createdByName.isEmpty(), false);
            }
        QVERIFY(found);
    }

    // The last column says whether the first side shows an error. A comma and a point both work as
    // the decimal separator. A second separator or a side of 1e9 m is an error and counts as 0 m².
    // A side of 0 also gives 0 m² but is no error.
    void typedSidesGiveTheAreaOrAMessage_data() {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("area");
        QTest::addColumn<QString>("total");
        QTest::addColumn<bool>("problem");
        QTest::newRow("a comma") << "3,5"
                                 << "2"
                                 << "7.0 m²"
                                 << "7.0 m²" << false;
        QTest::newRow("a point") << "12.5"
                                 << "8"
                                 << "100.0 m²"
                                 << "100.0 m²" << false;
        QTest::newRow("two separators") << "3,5,1"
                                        << "2"
                                        << "0.0 m²"
                                        << "0.0 m²" << true;
        QTest::newRow("1e9 m") << "1000000000"
                               << "2"
                               << "0.0 m²"
                               << "0.0 m²" << true;
        QTest::newRow("a side of 0") << "0"
                                     << "2"
                                     << "0.0 m²"
                                     << "0.0 m²" << false;
    }
    void typedSidesGiveTheAreaOrAMessage() {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, area);
        QFETCH(QString, total);
        QFETCH(bool, problem);
        auto app = at("/measure/new");
        QTRY_VERIFY(firstNamed(*app, "measureItem_"));
        // "measureItem_" has 12 characters; what follows is the surface's id, which the names of
        // its two side fields contain as well.
        const QString id = firstNamed(*app, "measureItem_")->objectName().mid(12);
        QVERIFY(app->type("measureSide_" + id + "_0", first));
        QVERIFY(app->type("measureSide_" + id + "_1", second));
        app->settle();
        QCOMPARE(app->text("measureItemArea_" + id), area);
        QCOMPARE(app->text("sheetTotal"), total);
        // The property is tested for being empty, hence the negated column: "3,5,1" must leave a
        // text there and "3,5" must not.
        QCOMPARE(app->visibleItem("measureSide_" + id + "_0")
                     ->property("errorText")
                     .toString()
                     .isEmpty(),
                 !problem);
    }

    void lettersCannotBeTyped() {
        auto app = at("/measure/new");
        QTRY_VERIFY(firstNamed(*app, "measureItem_"));
        const QString id = firstNamed(*app, "measureItem_")->objectName().mid(12);
        // The letter and the minus are refused while typing, so only the 4 remains and no negative
        // side can be entered this way.
        QVERIFY(app->type("measureSide_" + id + "_0", "4a-"));
        app->settle();
        QCOMPARE(app->visibleItem("measureSide_" + id + "_0")->property("text").toString(),
                 QStringLiteral("4"));
    }

    void anExistingSheetOpensAndTheTableKeepsItsValues() {
        auto app = at("/measure/sheet-1");
        QTRY_VERIFY(app->visibleItem("measureItem_item-1"));
        QCOMPARE(app->visibleItem("measureSide_item-1_0")->property("text").toString(),
                 QStringLiteral("12.5"));
        // The demo surfaces measure 100 m² (12.5 × 8) and 72 m².
        QCOMPARE(app->text("sheetTotal"), QStringLiteral("172.0 m²"));
        QVERIFY(app->click("measureItemRemove_item-2"));
        app->settle();
        QTRY_VERIFY(!app->visibleItem("measureItem_item-2"));
        // The last remaining surface loses its remove button, so a sheet can't be emptied in the
        // editor. The total falls to the 100 m² of item-1.
        QVERIFY(!app->visibleItem("measureItemRemove_item-1"));
        QCOMPARE(app->text("sheetTotal"), QStringLiteral("100.0 m²"));
        // Switching to the table and back must not lose what is in the fields. Surfaces can't be
        // added in the table view, so the button for it is gone there.
        QVERIFY(app->click("sheetViewToggle"));
        QTRY_VERIFY(app->visibleItem("measureTableRow_item-1"));
        QVERIFY(!app->visibleItem("addSurface"));
        QVERIFY(app->click("sheetViewToggle"));
        QTRY_VERIFY(app->visibleItem("measureItem_item-1"));
        QCOMPARE(app->visibleItem("measureSide_item-1_0")->property("text").toString(),
                 QStringLiteral("12.5"));
    }

    void photosAreAddedAndAnnotated() {
        // The test keeps a shared pointer to the picker that the app is given as an override. The
        // picture is 800 × 400, the size on which the pixel positions below are based.
        auto picker = std::make_shared<FakePicker>();
        picker->next = {PickedImage{"wall.jpg", QString(), test::photos::jpeg(800, 400)}};
        QTemporaryDir dir;
        // The photo comes from the fake picker, and exported files go to a temporary folder, where
        // the test can open them.
        auto app =
            at("/measure/sheet-1", {1440, 2000},
               {Override::value(imagePicker, std::shared_ptr<ImagePicker>(picker)),
                Override::value(fileSaver, std::shared_ptr<FileSaver>(
                                               std::make_shared<FolderFileSaver>(dir.path())))});
        QTRY_VERIFY(app->visibleItem("addSheetPhoto"));
        QVERIFY(app->click("addSheetPhoto"));
        QTRY_VERIFY(firstNamed(*app, "sheetPhotoOpen_"));
        // "sheetPhotoOpen_" has 15 characters; the rest is the id the photo got when it was added.
        const QString photoId = firstNamed(*app, "sheetPhotoOpen_")->objectName().mid(15);
        QVERIFY(app->click("sheetPhotoOpen_" + photoId));
        QTRY_VERIFY(app->visibleItem("annotatorInput"));
        QQuickItem* input = app->visibleItem("annotatorInput");
        // Two taps: a point, then the prompt.
        const auto tapAt = [&](double fx, double fy) {
            // The place is given as a fraction of the input area and turned into window
            // coordinates. Rounding to a whole pixel moves the point a little, which the
            // tolerances at the end allow for.
            const QPointF p = input->mapToScene(QPointF(input->width() * fx, input->height() * fy));
            QTest::mouseClick(app->window(), Qt::LeftButton, Qt::NoModifier, p.toPoint());
            app->settle();
        };
        tapAt(0.1, 0.5);
        QCOMPARE(app->text("annotatorStatus"), QStringLiteral("Tap the second point"));
        tapAt(0.9, 0.5);
        // The prompt for the measurement opens only after the second point, and the line is added
        // once it is confirmed.
        QTRY_VERIFY(app->visibleItem("measurementField"));
        QVERIFY(app->type("measurementField", "4,2 m"));
        QVERIFY(app->click("measurementSave"));
        QTRY_VERIFY(app->visibleItem("annotatorChip_0"));
        QCOMPARE(app->text("annotatorStatus"), QStringLiteral("Tap the first point"));
        // Saved as a file, the photo carries the line (its label's box in the middle).
        QVERIFY(app->click("annotatorExport"));
        QTRY_VERIFY(app->visibleItem("annotatorNote"));
        const QStringList files = QDir(dir.path()).entryList({"*.jpg"});
        QCOMPARE(files.size(), 1);
        const QImage saved(dir.filePath(files.first()));
        QCOMPARE(saved.size(), QSize(800, 400));
        // The line runs from x = 80 to 720 at y = 200, half the height. The pixel at x = 200 lies
        // on it but clear of the label in the middle.
        const QColor onLine = saved.pixelColor(int(800 * 0.25), 200);
        // JPEG compression changes colours slightly, so the test asks for clearly more blue than
        // red, not for an exact colour.
        QVERIFY2(onLine.blue() > onLine.red() + 60, qPrintable(onLine.name()));
        // Ten pixels above the middle of the line is still inside the label's dark box.
        QVERIFY(saved.pixelColor(400, 190).lightness() < 100);
        QVERIFY(app->type("annotatorCaption", "North wall"));
        QVERIFY(app->click("annotatorSave"));
        QTRY_VERIFY(!app->visibleItem("annotatorInput"));
        QTRY_VERIFY(app->visibleItem("sheetPhotoLines_" + photoId));
        QCOMPARE(app->visibleItem("sheetPhotoLines_" + photoId)
                     ->childItems()
                     .first()
                     ->property("text")
                     .toString(),
                 QStringLiteral("1"));
        // Saving the annotator changes the editor's working copy; the sheet itself is not saved in
        // this test. The photo is therefore read from the editor, under the key with the same
        // year, month and sheet as the open screen.
        auto editor = app->registry().watch(measureEditor(
            MeasureEditorKey{test::pinnedNow().date().year(), test::pinnedNow().date().month(),
                             QStringLiteral("sheet-1")}));
        const MeasurePhoto photo = editor.value()->sheet().photos.first();
        QCOMPARE(photo.attachment.caption, QStringLiteral("North wall"));
        QCOMPARE(photo.lines.size(), 1);
        QCOMPARE(photo.lines.first().label, QStringLiteral("4,2 m"));
        // The points were tapped at 0.1 and 0.9 of the width and are stored as fractions, with
        // 0.02 allowed for the pixel rounding.
        QVERIFY(std::abs(photo.lines.first().x1 - 0.1) < 0.02);
        QVERIFY(std::abs(photo.lines.first().x2 - 0.9) < 0.02);
        QVERIFY(std::abs(photo.lines.first().y1 - 0.5) < 0.02);
    }

    // ---- the annotator's state ----------------------------------------------------------

    void theAnnotatorDrawsMovesAndUndoes() {
        MeasureAnnotatorModel model;
        Attachment a = Attachment::picked(test::photos::jpeg(40, 20), test::pinnedNow());
        a.caption = QStringLiteral("old");
        model.setPhoto(QVariant::fromValue(MeasurePhoto{a, {}}));
        // tap() returns false for the first point and true for the second, when the measurement
        // can be asked for.
        QVERIFY(!model.tap(-0.5, 0.2)); // outside: clamped
        QVERIFY(model.pending());
        QCOMPARE(model.pendingX(), 0.0);
        QVERIFY(model.tap(1.7, 0.2));
        // Cancelling the prompt adds nothing; the next tap starts anew.
        model.finishLine(false, QString());
        QCOMPARE(model.lineCount(), 0);
        QVERIFY(!model.pending());
        QVERIFY(!model.tap(0.2, 0.2));
        // Both points may be the same and the label may be empty; the line is still added.
        QVERIFY(model.tap(0.2, 0.2)); // a line of length zero
        model.finishLine(true, QString());
        QCOMPARE(model.lineCount(), 1);
        QCOMPARE(model.lineList().first().label, QString());
        const QString first = model.lineList().first().id;

        QVERIFY(!model.tap(0.1, 0.8));
        QVERIFY(model.tap(0.5, 0.8));
        model.finishLine(true, QStringLiteral("3 m"));
        const QString second = model.lineList().last().id;
        // The last two arguments are the reach in x and y. The tap is 0.01 below the end at (0.5,
        // 0.8), so it is a hit, and end 2 names the second point. In the middle of a line the end
        // is 0, and a miss gives an empty map.
        const QVariantMap hit = model.hitTest(0.5, 0.81, 0.02, 0.02);
        QCOMPARE(hit.value("lineId").toString(), second);
        QCOMPARE(hit.value("end").toInt(), 2);
        QCOMPARE(model.hitTest(0.3, 0.8, 0.02, 0.02).value("end").toInt(), 0);
        QVERIFY(model.hitTest(0.9, 0.1, 0.02, 0.02).isEmpty());
        // beginMove() comes before the dragging, so that a later undo returns to the state before
        // it.
        model.beginMove();
        model.moveEnd(second, 2, 1.4, 0.9); // dragged beyond the edge: clipped
        QCOMPARE(model.lineList().last().x2, 1.0);
        model.select(second);
        // The line now runs from y = 0.8 to 0.9. A shift of 0.5 would leave the picture, so both
        // ends move by the 0.1 that is left, to 0.9 and 1.0, and the line keeps its shape.
        model.nudge(0, 0.5); // the chosen line moves only as far as the picture reaches
        QCOMPARE(model.lineList().last().y1, 0.9);
        QCOMPARE(model.lineList().last().y2, 1.0);
        // The first undo takes back the nudge and the second the dragged end, so x2 is 0.5 again.
        // One redo brings back only the drag.
        model.undo();
        model.undo();
        QCOMPARE(model.lineList().last().x2, 0.5);
        model.redo();
        QCOMPARE(model.lineList().last().x2, 1.0);
        model.removeLine(first);
        QCOMPARE(model.lineCount(), 1);
        // Successive caption changes are joined into one undo step, so a single undo goes back to
        // "old" past "new". The line removed before that stays removed.
        model.setCaption(QStringLiteral("new"));
        model.setCaption(QStringLiteral("newer"));
        model.undo(); // typing was one step
        QCOMPARE(model.caption(), QStringLiteral("old"));
        QCOMPARE(model.lineCount(), 1);
        model.redo();
        // The result keeps the photo's id, so the editor can tell which photo was changed.
        const MeasurePhoto result = model.result().value<MeasurePhoto>();
        QCOMPARE(result.id(), a.id);
        QCOMPARE(result.attachment.caption, QStringLiteral("newer"));
        QCOMPARE(result.lines.size(), 1);
        // After clamped taps, a drag and a nudge, the remaining coordinates must still be
        // fractions of the picture.
        for (const MeasureLine& l : result.lines)
            for (double v : {l.x1, l.y1, l.x2, l.y2})
                QVERIFY(v >= 0 && v <= 1);
    }

    void theKeyboardDrawsALine() {
        MeasureAnnotatorModel model;
        model.setPhoto(QVariant::fromValue(
            MeasurePhoto{Attachment::picked(test::photos::jpeg(40, 20), test::pinnedNow()), {}}));
        // From (0.5, 0.5) this goes to (0.2, 0.5), the first point. The next nudge goes on from
        // there to (0.7, 0.6), the second. Like tap(), place() returns true only when the line is
        // complete.
        model.nudge(-0.3, 0); // the cursor starts in the middle
        QVERIFY(!model.place());
        model.nudge(0.5, 0.1);
        QVERIFY(model.place());
        model.finishLine(true, QStringLiteral("5 m"));
        QCOMPARE(model.lineCount(), 1);
        const MeasureLine line = model.lineList().first();
        QVERIFY(std::abs(line.x1 - 0.2) < 1e-9);
        QVERIFY(std::abs(line.x2 - 0.7) < 1e-9);
        QVERIFY(std::abs(line.y2 - 0.6) < 1e-9);
        // Selecting goes through the lines and then to none, so with one line the second call
        // clears the selection.
        model.selectNext();
        QCOMPARE(model.selectedId(), line.id);
        model.selectNext();
        QCOMPARE(model.selectedId(), QString());
    }

    // The saved picture carries the lines: the pixels along a line take the accent colour,
    // at the same relative place whatever the picture's size.
    void anAnnotatedPhotoShowsItsLines_data() {
        QTest::addColumn<QSize>("size");
        QTest::newRow("small") << QSize(200, 100);
        QTest::newRow("large") << QSize(2000, 1000);
    }
    void anAnnotatedPhotoShowsItsLines() {
        QFETCH(QSize, size);
        QImage plain(size, QImage::Format_RGB32);
        plain.fill(Qt::white);
        const QColor accent(0, 0, 255);
        // Coordinates are fractions, so at 200 × 100 the first line runs from x = 20 to 180 at y =
        // 25, and at 2000 × 1000 from 200 to 1800 at y = 250. Only the second line has a label, so
        // the middle of the first shows the bare line.
        const QList<MeasureLine> lines{MeasureLine{"l", 0.1, 0.25, 0.9, 0.25, QString()},
                                       MeasureLine{"m", 0.2, 0.75, 0.8, 0.75, "3 m"}};
        const QImage drawn = annotatedImage(plain, lines, accent);
        QCOMPARE(drawn.size(), size);
        // The drawn image has not been compressed, so the accent colour can be compared exactly
        // here.
        QCOMPARE(QColor(drawn.pixel(size.width() / 2, size.height() / 4)), accent);
        // Halfway between the two lines the picture must be untouched at either size.
        QCOMPARE(QColor(drawn.pixel(size.width() / 2, size.height() / 2)), QColor(Qt::white));
        // The label's dark box sits at the second line's middle.
        QVERIFY(QColor(drawn.pixel(size.width() / 2 - 2, size.height() * 3 / 4 - 2)).lightness() <
                    128 ||
                QColor(drawn.pixel(size.width() / 2 + 4, size.height() * 3 / 4)).lightness() < 128);
        // The same drawing by way of JPEG data: decoded, drawn on and encoded again, with the size
        // unchanged.
        const QByteArray jpeg =
            annotatedJpeg(test::photos::jpeg(size.width(), size.height()), lines, accent);
        QBuffer buffer;
        buffer.setData(jpeg);
        QImageReader reader(&buffer);
        QCOMPARE(reader.size(), size);
        // Bytes that are no picture give an empty result, which a caller can check for.
        QVERIFY(annotatedJpeg(QByteArray("no image"), lines).isEmpty());
    }

    // ---- a quote from a sheet ------------------------------------------------------------

    void createQuoteDraftsOnePositionPerSurface() {
        auto app = at("/measure/sheet-1");
        // The list is watched from before the quote exists and read again after saving.
        auto offers = app->registry().watch(allOffers);
        QTRY_VERIFY(app->visibleItem("sheetCreateQuote"));
        QVERIFY(app->click("sheetCreateQuote"));
        QTRY_VERIFY(app->visibleItem("offerEditorScreen"));
        // Both walls as positions, once the sheet's part has drafted them.
        const auto titles = [&] {
            // The same walk through the visible items as in firstNamed, but it counts the matches
            // and does not stop at the first.
            int n = 0;
            QList<QQuickItem*> pending{app->window()->contentItem()};
            while (!pending.isEmpty()) {
                QQuickItem* item = pending.takeFirst();
                if (item->isVisible() && item->objectName().startsWith("quotePositionTitle_"))
                    ++n;
                pending << item->childItems();
            }
            return n;
        };
        // The editor can be on screen before its positions are drafted. The test waits for both,
        // because saving earlier could store a quote without them.
        QTRY_COMPARE(titles(), 2);
        QVERIFY(app->click("saveOffer"));
        QTRY_VERIFY(app->visibleItem("offersScreen"));
        std::optional<Offer> quote;
        // The quote is found by its title, which it takes over from the sheet.
        for (const Offer& o : offers.value().valueOrNone().value_or(QList<Offer>{}))
            if (o.title == QStringLiteral("Lindenweg 3, Graz"))
                quote = o;
        QVERIFY(quote);
        QCOMPARE(quote->positions.size(), 2);
        // A surface becomes a position: its label is the title and its area the quantity, 12.5 × 8
        // = 100 m². The unit price is 0, since the sheet gives only areas and the price is left to
        // be filled in.
        QCOMPARE(quote->positions[0].title, QStringLiteral("Nordwand"));
        QCOMPARE(quote->positions[0].quantity, 100.0);
        QCOMPARE(quote->positions[0].unit, QStringLiteral("m²"));
        QCOMPARE(quote->positions[0].unitPrice, 0.0);
        QCOMPARE(quote->positions[1].quantity, 72.0);
    }
};

// As the class is declared in this .cpp, its moc output has to be included here.
QTEST_MAIN(TestMeasureScreens)
#include "tst_measure_screens.moc"
