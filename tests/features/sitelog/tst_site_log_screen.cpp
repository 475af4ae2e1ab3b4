// The site log screen in the running application (local backend, demo data, English):
// table or cards by width and by choice, the row actions, the site menu, the keyboard.
#include "features/columns/data/columns_sources.h"
#include "features/entries/data/entries_sources.h"
#include "features/sites/data/sites_sources.h"
#include "support/app_harness.h"
#include "support/photo_fixtures.h"

#include <QTest>
#include <QUrlQuery>

using namespace ostrelo;

namespace {

// The two accounts differ in what they may manage: workerSeesNoSiteMenuAndNoColumnButton expects
// the site menu and the new column button for the first and neither for the second.
const QString foreman = QStringLiteral("vorarbeiter@ostrelo.example");
const QString worker = QStringLiteral("worker@ostrelo.example");
// The first demo site; its one entry is dated yesterday (the tests run on 15 March 2027).
const QString siteLocation = QStringLiteral("/plan/site/site-1?year=2027&month=3");

// Signs in before going to the site log, then settles, so a test gets a screen that is already
// open. The size picks the layout: table from 900 wide, cards below. The caller owns the harness,
// and it ends with the test. The foreman is the default because the rename and delete tests need
// the site menu.
std::unique_ptr<test::AppHarness> siteLog(QSize size, const QString& email = foreman) {
    auto app =
        std::make_unique<test::AppHarness>("/", size, QHash<QString, QVariant>{{"locale", "en"}});
    app->signInAs(email);
    app->router().go(siteLocation);
    app->settle();
    return app;
}

// Every stored entry, as the repository has them now.
QList<WorkEntry> storedEntries(test::AppHarness& app) {
    // The watch is held in a local for the whole wait, and each round drains events so that the
    // value can arrive. The wait is bounded at 100 rounds; if no value has come by then, the
    // result is an empty list, the same as for a store without entries.
    auto all = app.registry().watch(allEntries);
    for (int i = 0; i < 100 && !all.value().hasValue(); ++i)
        test::drainEvents();
    return all.value().valueOrNone().value_or(QList<WorkEntry>{});
}

// Reads the store anew on each call, so it can stand inside QTRY_COMPARE and QTRY_VERIFY, which
// evaluate their expression again until it holds.
QStringList siteEntryIds(test::AppHarness& app, const QString& siteId = "site-1") {
    QStringList ids;
    for (const WorkEntry& e : storedEntries(app))
        if (e.siteId == siteId)
            ids << e.id;
    return ids;
}

// Whether the pop-up (dialog, menu, page) of that name is open.
bool opened(test::AppHarness& app, const QString& objectName) {
    // Several objects may share a name, for instance one per list row, so one open match is
    // enough. The search is over QObject because a Qt Quick pop-up is not an item itself. Without
    // any match the answer is false, so "not opened" also holds for a pop-up that was never
    // created.
    for (QObject* popup : app.window()->findChildren<QObject*>(objectName))
        if (popup->property("opened").toBool())
            return true;
    return false;
}

// Returns a copy, which a test may change and save again under the same id. An unknown id ends the
// whole test program through qFatal, so no value has to be returned after it.
WorkEntry storedEntry(test::AppHarness& app, const QString& id) {
    for (const WorkEntry& e : storedEntries(app))
        if (e.id == id)
            return e;
    qFatal("no entry %s", qPrintable(id));
}

} // namespace

// Each test builds its own harness and counts on finding site-1 with its single entry, entry-1,
// although other tests delete or change them. Where a slot has a partner ending in _data, Qt Test
// runs it once per row of that partner. The QTRY_ macros wait for results that arrive later; plain
// QVERIFY and QCOMPARE follow once the screen is known to have caught up.
class TestSiteLogScreen : public QObject {
    Q_OBJECT
private slots:
    // 899 and 900 sit on either side of the switch, so moving the limit by a single pixel makes
    // one of these rows fail.
    void tableFromNineHundredWide_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("table");
        QTest::newRow("899") << 899 << false;
        QTest::newRow("900") << 900 << true;
        QTest::newRow("phone") << 390 << false;
        QTest::newRow("desktop") << 1440 << true;
    }
    void tableFromNineHundredWide() {
        QFETCH(int, width);
        QFETCH(bool, table);
        auto app = siteLog({width, 844});
        QVERIFY(app->visibleItem("siteLogScreen"));
        // Waits for the entry itself, not just for the screen, because the titles and totals
        // compared below depend on loaded data.
        QTRY_VERIFY(app->visibleItem(table ? "siteLogRow_entry-1" : "siteLogCard_entry-1"));
        // Both views are checked, so a layout that shows the two at once, or neither, fails as
        // well.
        QCOMPARE(bool(app->visibleItem("siteLogTable")), table);
        QCOMPARE(bool(app->visibleItem("siteLogCards")), !table);
        QCOMPARE(app->text("pageTitle"), QStringLiteral("Gartenstraße 14, Ludwigsburg"));
        QCOMPARE(app->text("siteMonth"), QStringLiteral("March 2027"));
        QCOMPARE(app->visibleItem("entryCountPill")->property("label").toString(),
                 QStringLiteral("1 entry"));
        QCOMPARE(app->visibleItem("siteTotalPill")->property("label").toString(),
                 QStringLiteral("17h 15min"));
        // No way to print or preview until the site report exists.
        QVERIFY(!app->visibleItem("previewButton"));
        QVERIFY(!app->visibleItem("printButton"));
    }

    void tableKeepsItsWidthAndScrollsSideways() {
        // 900 is the narrowest window that gets the table by default. With a least width of 1150,
        // at least 250 pixels lie outside the window, so there has to be something to scroll.
        auto app = siteLog({900, 844});
        QTRY_VERIFY(app->visibleItem("siteLogRow_entry-1"));
        QQuickItem* table = app->visibleItem("siteLogTable");
        QVERIFY(table->property("tableWidth").toReal() >= 1150);
        QVERIFY(table->property("maxScrollX").toReal() > 0);
        QVERIFY(app->visibleItem("siteLogSidewaysBar"));
        // The row buttons at the far end come into view when reached with the keyboard.
        QQuickItem* edit = app->visibleItem("editRow");
        // The tab reason makes the focus change look like one from the keyboard, which is the case
        // under test; a click would need the button in view already.
        edit->forceActiveFocus(Qt::TabFocusReason);
        app->settle();
        QVERIFY(table->property("scrollX").toReal() > 0);
    }

    // Each resize ends at a width whose default is the other view. At 1440 the width alone would
    // give the table, yet the chosen cards stay; at 800 it would give cards, yet the chosen table
    // stays.
    void switchingViewsKeepsTheChoice() {
        auto app = siteLog({1000, 844});
        QTRY_VERIFY(app->visibleItem("siteLogTable"));
        QVERIFY(app->click("viewSwitch_cards"));
        QTRY_VERIFY(app->visibleItem("siteLogCards"));
        QVERIFY(app->visibleItem("siteLogCard_entry-1"));
        app->window()->resize(1440, 900); // wider still: the choice stays
        app->settle();
        QVERIFY(app->visibleItem("siteLogCards"));
        QVERIFY(app->click("viewSwitch_table"));
        QTRY_VERIFY(app->visibleItem("siteLogTable"));
        app->window()->resize(800, 900); // narrower: the choice stays
        app->settle();
        QVERIFY(app->visibleItem("siteLogTable"));
    }

    void phoneSiteMenuSwitchesTheView() {
        auto app = siteLog({390, 844});
        QTRY_VERIFY(app->visibleItem("siteLogCards"));
        // At this width the toolbar has no view switch, so the site menu is the way to change
        // views. Its label names the view to change to, not the one shown.
        QVERIFY(!app->visibleItem("viewSwitch"));
        QVERIFY(app->click("siteMenuButton"));
        QTRY_VERIFY(opened(*app, "siteMenu"));
        QCOMPARE(app->text("siteMenuView"), QStringLiteral("Show as table"));
        QVERIFY(app->visibleItem("siteMenuColumn")); // no table header with its button here
        QVERIFY(app->click("siteMenuView"));
        QTRY_VERIFY(app->visibleItem("siteLogTable"));
    }

    // Both rows use the same window size, so a difference in what is visible comes from the
    // account alone.
    void workerSeesNoSiteMenuAndNoColumnButton_data() {
        QTest::addColumn<QString>("email");
        QTest::addColumn<bool>("manages");
        QTest::newRow("foreman") << foreman << true;
        QTest::newRow("worker") << worker << false;
    }
    void workerSeesNoSiteMenuAndNoColumnButton() {
        QFETCH(QString, email);
        QFETCH(bool, manages);
        auto app = siteLog({1440, 900}, email);
        QTRY_VERIFY(app->visibleItem("siteLogRow_entry-1"));
        QCOMPARE(bool(app->visibleItem("siteMenuButton")), manages);
        QCOMPARE(bool(app->visibleItem("newColumnButton")), manages);
        // Duplicating a row is open to both accounts; only managing the site and its columns is
        // restricted.
        QVERIFY(app->visibleItem("duplicateRow"));
    }

    void duplicateARow() {
        auto app = siteLog({1440, 900});
        QTRY_VERIFY(app->visibleItem("siteLogRow_entry-1"));
        QVERIFY(app->click("duplicateRow"));
        QTRY_VERIFY(opened(*app, "duplicateRowDialog"));
        app->key(Qt::Key_Right); // from the entry's day (14 March) to the next
        QVERIFY(app->click("pickerOk"));
        QTRY_COMPARE(app->text("snackbarText"), QStringLiteral("Saved"));
        // The snackbar, the store and the pill are awaited one by one, as each may catch up at its
        // own time.
        QTRY_COMPARE(siteEntryIds(*app).size(), 2);
        QTRY_COMPARE(app->visibleItem("entryCountPill")->property("label").toString(),
                     QStringLiteral("2 entries"));
        // The id of the copy is not known beforehand, so the copy is recognised by its site, its
        // new date and an id other than entry-1. The id check keeps the original from being taken
        // for the copy.
        const auto entries = storedEntries(*app);
        QVERIFY(std::any_of(entries.cbegin(), entries.cend(), [](const WorkEntry& e) {
            return e.siteId == "site-1" && e.id != "entry-1" && e.date == QDate(2027, 3, 15);
        }));
    }

    void deleteARow_data() {
        QTest::addColumn<QSize>("size");
        QTest::newRow("table") << QSize(1440, 900);
        QTest::newRow("cards") << QSize(390, 844);
    }
    void deleteARow() {
        QFETCH(QSize, size);
        auto app = siteLog(size);
        // Has to agree with the 900 limit of the screen, since it decides which names and which
        // way to the delete action the test uses.
        const bool table = size.width() >= 900;
        QTRY_VERIFY(app->visibleItem(table ? "siteLogRow_entry-1" : "siteLogCard_entry-1"));
        if (table) {
            QVERIFY(app->click("deleteRow"));
        } else {
            // A card keeps its delete action in a menu, one step more than the table row with its
            // direct button. From the dialog on, both ways are the same.
            QVERIFY(app->click("cardMenu"));
            QTRY_VERIFY(app->visibleItem("cardDeleteRow"));
            QVERIFY(app->click("cardDeleteRow"));
        }
        QTRY_VERIFY(opened(*app, "deleteRowDialog"));
        QCOMPARE(app->text("deleteRowDialogMessage"),
                 QStringLiteral("Delete this row? This cannot be undone."));
        QVERIFY(app->click("deleteRowDialogConfirm"));
        QTRY_VERIFY(siteEntryIds(*app).isEmpty());
        QTRY_VERIFY(app->visibleItem("siteLogEmpty"));
        QCOMPARE(app->text("emptyMessage"), QStringLiteral("No rows yet. Tap “New row”."));
        // The button of the empty list leads to the editor for a new row: the path ends in "/row"
        // with no entry id, unlike the path for editing.
        QVERIFY(app->click("emptyAction"));
        QTRY_COMPARE(app->router().path(), QStringLiteral("/plan/site/site-1/row"));
    }

    void deletingTheSiteReturnsToTheMonthOverview() {
        auto app = siteLog({1440, 900});
        QTRY_VERIFY(app->visibleItem("siteMenuButton"));
        QVERIFY(app->click("siteMenuButton"));
        QTRY_VERIFY(opened(*app, "siteMenu"));
        QVERIFY(!app->visibleItem("siteMenuView"));   // the switch is in the toolbar
        QVERIFY(!app->visibleItem("siteMenuColumn")); // the table has its own button
        QVERIFY(app->click("siteMenuDelete"));
        QTRY_VERIFY(opened(*app, "deleteSiteDialog"));
        QVERIFY(app->click("deleteSiteDialogConfirm"));
        QTRY_COMPARE(app->router().path(), QStringLiteral("/plan"));
        // Deleting the site must take its entries along, and this must be done by the time the
        // month overview is reached.
        QVERIFY(siteEntryIds(*app).isEmpty());
        auto all = app->registry().watch(allSites);
        QTRY_VERIFY(all.value().hasValue());
        const QList<Site> sites = all.value().requireValue();
        // Needed besides the check below, because none_of is true for an empty list and would also
        // pass if all sites had been deleted.
        QVERIFY(!sites.isEmpty()); // the other demo site is still there
        QVERIFY(std::none_of(sites.cbegin(), sites.cend(),
                             [](const Site& s) { return s.id == "site-1"; }));
    }

    void renameTheSite() {
        auto app = siteLog({1440, 900});
        QTRY_VERIFY(app->visibleItem("siteMenuButton"));
        QVERIFY(app->click("siteMenuButton"));
        QTRY_VERIFY(app->visibleItem("siteMenuRename"));
        QVERIFY(app->click("siteMenuRename"));
        QTRY_VERIFY(opened(*app, "renameSiteDialog"));
        // The object name belongs to the wrapper; focus and text are on the inner input, reached
        // through its "field" property.
        QQuickItem* field =
            app->visibleItem("renameSiteField")->property("field").value<QQuickItem*>();
        QVERIFY(field->hasActiveFocus());
        QCOMPARE(field->property("text").toString(),
                 QStringLiteral("Gartenstraße 14, Ludwigsburg"));
        // Spaces alone count as blank. The disabled button and the Enter key are two separate ways
        // to save, so each is checked.
        field->setProperty("text", "   ");
        app->settle();
        QVERIFY(!app->visibleItem("renameSiteSave")->isEnabled());
        app->key(Qt::Key_Return); // a blank name is refused
        QVERIFY(opened(*app, "renameSiteDialog"));
        field->setProperty("text", "");
        // The spaces around the name are typed on purpose: the title must show "Hauptplatz 1"
        // without them.
        QVERIFY(app->type("renameSiteField", " Hauptplatz 1 "));
        app->key(Qt::Key_Return);
        QTRY_VERIFY(!opened(*app, "renameSiteDialog"));
        QTRY_COMPARE(app->text("pageTitle"), QStringLiteral("Hauptplatz 1"));
    }

    void searchAndClearFilters() {
        auto app = siteLog({1440, 900});
        QTRY_VERIFY(app->visibleItem("siteLogRow_entry-1"));
        QVERIFY(app->type("filterSearch", "material")); // only in a shift's note
        QVERIFY(app->visibleItem("siteLogRow_entry-1"));
        // The pill gives matches out of all rows and is there only while a filter is set; after
        // clearing it must be gone.
        QCOMPARE(app->visibleItem("matchPill")->property("label").toString(),
                 QStringLiteral("1 of 1"));
        QVERIFY(app->type("filterSearch", "zzz"));
        QTRY_VERIFY(app->visibleItem("siteLogNothingFound"));
        QTRY_VERIFY(!app->visibleItem("siteLogRow_entry-1"));
        QCOMPARE(app->text("emptyMessage"), QStringLiteral("Nothing found. Adjust the filters."));
        // The same button name as in the empty site log, but with another effect: here it clears
        // the filters and brings the row back instead of opening the editor.
        QVERIFY(app->click("emptyAction"));
        QTRY_VERIFY(app->visibleItem("siteLogRow_entry-1"));
        QCOMPARE(app->text("filterSearch"), QString());
        QVERIFY(!app->visibleItem("matchPill"));
    }

    void phoneFilterPanelOpensAndCloses() {
        auto app = siteLog({390, 844});
        QTRY_VERIFY(app->visibleItem("siteLogCard_entry-1"));
        // On a phone the filters start hidden, and the one toggle both opens and closes them.
        QVERIFY(!app->visibleItem("siteLogFilterBar"));
        QVERIFY(app->click("filterToggle"));
        QTRY_VERIFY(app->visibleItem("filterSearch")); // opens as a card, not as a button
        QVERIFY(app->click("filterToggle"));
        QTRY_VERIFY(!app->visibleItem("siteLogFilterBar"));
    }

    void keyboardOpensAndDeletesRows_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("view");
        QTest::newRow("table") << QSize(1440, 900) << "siteLogTable";
        QTest::newRow("cards") << QSize(390, 844) << "siteLogCards";
    }
    void keyboardOpensAndDeletesRows() {
        QFETCH(QSize, size);
        QFETCH(QString, view);
        auto app = siteLog(size);
        QTRY_VERIFY(app->visibleItem(view));
        QQuickItem* list = app->visibleItem(view);
        // Focus goes to the list as a whole, and Down must then make the first row current. The
        // test waits for index 0 because Delete and Return act on the current row.
        list->forceActiveFocus(Qt::TabFocusReason);
        app->key(Qt::Key_Down);
        QTRY_COMPARE(list->property("currentIndex").toInt(), 0);
        app->key(Qt::Key_Delete);
        QTRY_VERIFY(opened(*app, "deleteRowDialog"));
        app->key(Qt::Key_Escape);
        QTRY_VERIFY(!opened(*app, "deleteRowDialog"));
        // Leaving the dialog with Escape must delete nothing, so the store is checked and not just
        // the screen.
        QCOMPARE(siteEntryIds(*app), QStringList{"entry-1"});

        // The dialog had the focus, so it is given back to the list before the next key. Down is
        // not pressed again: the current row must have survived the dialog.
        list->forceActiveFocus(Qt::TabFocusReason);
        app->key(Qt::Key_Return);
        QTRY_VERIFY(opened(*app, "entryDetails"));
        QCOMPARE(app->text("entryDetailsTitle"), QStringLiteral("Sunday, 3/14/2027"));
        QCOMPARE(app->text("entryDetailsSite"), QStringLiteral("Gartenstraße 14, Ludwigsburg"));
        app->key(Qt::Key_Escape);
        QTRY_VERIFY(!opened(*app, "entryDetails"));
    }

    void detailsShowTheEntryAndOpenTheEditor() {
        auto app = siteLog({1440, 900});
        QTRY_VERIFY(app->visibleItem("siteLogRow_entry-1"));
        QVERIFY(app->click("rowDescription")); // a tap on the row
        QTRY_VERIFY(opened(*app, "entryDetails"));
        QStringList people;
        // Both people appear under the same object name, so all matching items are collected
        // instead of looking up a single one.
        for (QQuickItem* item : test::findItems(app->window()->contentItem(), "entryDetailsPerson"))
            people << item->property("text").toString();
        QCOMPARE(people.size(), 2);
        QCOMPARE(app->text("entryDetailsTotal"), QStringLiteral("17h 15min"));
        QVERIFY(app->text("entryDetailsTimes").contains(QStringLiteral("Break 45min")));
        QVERIFY(!app->text("entryDetailsDescription").isEmpty());
        QVERIFY(app->click("entryDetailsEdit"));
        QTRY_VERIFY(!opened(*app, "entryDetails"));
        QTRY_COMPARE(app->router().path(), QStringLiteral("/plan/site/site-1/row/entry-1"));
        // The path leaves out the query, so the full location is parsed. Year and month must be
        // carried over from the site log's address into the editor's.
        const QUrlQuery query(QUrl(app->router().location()).query());
        QCOMPARE(query.queryItemValue("year"), QStringLiteral("2027"));
        QCOMPARE(query.queryItemValue("month"), QStringLiteral("3"));
    }

    // A tap on a photo opens the gallery, and nothing else: not the entry's details too.
    void tappingAPhotoOpensOnlyTheGallery_data() {
        // The photo has a different object name in each layout, so the size and the name must be
        // changed together.
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("photo");
        QTest::newRow("card") << QSize(390, 844) << "photoTile";
        QTest::newRow("table row") << QSize(1440, 900) << "stripThumb";
    }
    void tappingAPhotoOpensOnlyTheGallery() {
        QFETCH(QSize, size);
        QFETCH(QString, photo);
        auto app = siteLog(size);
        QTRY_VERIFY(app->visibleItem("siteLogScreen"));
        // The entry is changed as a copy and saved under its own id, so it gets a photo without a
        // second row appearing. The save is awaited before the photo is looked for.
        WorkEntry withPhoto = storedEntry(*app, "entry-1");
        withPhoto.photos = {Attachment::picked(test::photos::jpeg(64, 48), test::pinnedNow())};
        test::await(app->registry().read(entriesRepository)->save(withPhoto));
        QTRY_VERIFY(app->visibleItem(photo));
        QVERIFY(app->click(photo));
        // (The gallery belongs to a list delegate: it is found by what it shows.)
        QTRY_VERIFY(app->visibleItem("galleryPages"));
        // Gives a details page opened by the same tap time to show up; without this, the check
        // below could pass too early.
        app->settle();
        QVERIFY(!opened(*app, "entryDetails"));
        // The rest of the card or row still opens the details.
        app->key(Qt::Key_Escape);
        // The gallery has to be gone before the next tap, which is meant for the row or card
        // behind it.
        QTRY_VERIFY(!app->visibleItem("galleryPages"));
        QVERIFY(app->click(size.width() >= 900 ? "rowDescription" : "siteLogCardTap"));
        QTRY_VERIFY(opened(*app, "entryDetails"));
    }

    // A site of an earlier month: "New row" starts on the first day of the site's month and
    // files the row under it; back in the site log, the month shown and the days the
    // duplicate picker offers are the site's, not the current ones.
    void newRowOnASiteOfAnEarlierMonth() {
        // Set up by hand because siteLog() goes straight to site-1, while this site must be stored
        // before its address is opened.
        test::AppHarness app("/", {1440, 900}, {{"locale", "en"}});
        app.signInAs(foreman);
        test::await(app.registry()
                        .read(sitesRepository)
                        ->save(Site{"site-dec", "Altbau Dezember", 2026, 12}));
        app.router().go(QStringLiteral("/plan/site/site-dec?year=2026&month=12"));
        app.settle();
        QTRY_COMPARE(app.text("siteMonth"), QStringLiteral("December 2026"));

        QVERIFY(app.click("newRow"));
        QTRY_VERIFY(app.visibleItem("entryDateText"));
        QTRY_COMPARE(app.text("entryDateText"), QStringLiteral("12/1/2026"));
        // The first visit leaves without saving, the second saves. Both ways out must lead back to
        // the site's own December and not to March 2027, the month of the test date.
        QVERIFY(app.click("pageBack"));
        QTRY_COMPARE(app.router().path(), QStringLiteral("/plan/site/site-dec"));
        QTRY_VERIFY(app.visibleItem("siteLogScreen"));
        QTRY_COMPARE(app.text("siteMonth"), QStringLiteral("December 2026"));

        QVERIFY(app.click("newRow"));
        QTRY_COMPARE(app.text("entryDateText"), QStringLiteral("12/1/2026"));
        QVERIFY(test::clickFocused(app, app.visibleItem("saveEntry")));
        QTRY_COMPARE(app.router().path(), QStringLiteral("/plan/site/site-dec"));
        QTRY_COMPARE(siteEntryIds(app, "site-dec").size(), 1);
        const auto entries = storedEntries(app);
        const auto saved = std::find_if(entries.cbegin(), entries.cend(),
                                        [](const WorkEntry& e) { return e.siteId == "site-dec"; });
        // The search found an entry, as the count of 1 was awaited above, so the iterator can be
        // dereferenced.
        QCOMPARE(saved->date, QDate(2026, 12, 1));
        QTRY_COMPARE(app.text("siteMonth"), QStringLiteral("December 2026"));

        QTRY_VERIFY(app.visibleItem("duplicateRow"));
        QVERIFY(app.click("duplicateRow"));
        QTRY_VERIFY(opened(app, "duplicateRowDialog"));
        QObject* dialog = app.window()->findChild<QObject*>("duplicateRowDialog");
        // The limits lie two calendar years either side of the site's year: 2026 gives 2024 to
        // 2028. Counted from the test date in 2027 they would be 2025 to 2029, so these values
        // tell the two apart.
        QCOMPARE(dialog->property("minimumDate").toString(), QStringLiteral("2024-01-01"));
        QCOMPARE(dialog->property("maximumDate").toString(), QStringLiteral("2028-12-31"));
    }

    // The table's least width: the fixed columns, 150 per custom column, the actions and the
    // side paddings.
    void tableWidthGrowsWithTheColumns_data() {
        // Worked through for five columns: 1150 + 5 * 150 = 1900.
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("width");
        QTest::newRow("none") << 0 << 1150;
        QTest::newRow("one") << 1 << 1300;
        QTest::newRow("five") << 5 << 1900;
    }
    void tableWidthGrowsWithTheColumns() {
        QFETCH(int, columns);
        QFETCH(int, width);
        auto app = siteLog({1440, 900});
        auto repository = app->registry().read(customColumnsRepository);
        // The columns are saved while the site log is already open, so the table must widen by
        // itself, without a new visit. With no columns the loop does nothing and the base width is
        // checked.
        for (int i = 0; i < columns; ++i)
            test::await(repository->save(CustomColumn{QStringLiteral("c%1").arg(i),
                                                      QStringLiteral("C%1").arg(i),
                                                      CustomColumnType::Text, i}));
        QTRY_VERIFY(app->visibleItem("siteLogRow_entry-1"));
        QQuickItem* table = app->visibleItem("siteLogTable");
        QTRY_COMPARE(table->property("minimumWidth").toInt(), width);
        // The table fills the space it has but never goes below its least width. With five
        // columns, 1900 is more than the 1440 window, so the least width decides.
        QCOMPARE(table->property("tableWidth").toInt(), std::max(width, int(table->width())));
    }

    // The two buttons differ in how far they go: back leads one level up to the month overview,
    // close leads to the start page.
    void backAndCloseLeave_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("path");
        QTest::newRow("back") << "pageBack"
                              << "/plan";
        QTest::newRow("close") << "pageClose"
                               << "/";
    }
    void backAndCloseLeave() {
        QFETCH(QString, button);
        QFETCH(QString, path);
        auto app = siteLog({1440, 900});
        QTRY_VERIFY(app->visibleItem("siteLogRow_entry-1"));
        QVERIFY(app->click(button));
        QTRY_COMPARE(app->router().path(), path);
    }
};

// The test class with Q_OBJECT is defined in this source file, so the generated moc code has to be
// included after it; without it the program would not link.
QTEST_MAIN(TestSiteLogScreen)
#include "tst_site_log_screen.moc"
