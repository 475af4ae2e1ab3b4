/*
 * Drives the entry form through a whole application window with simulated clicks and keys, then
 * checks what the screen shows, where the router ends up and what was stored. Each test builds its
 * own harness through editorAt(), so nothing carries over from one test to the next. Input goes to
 * whichever item has the focus, so focusing and settling come before typing, and what opens or
 * closes on screen is mostly awaited with QTRY_ checks. Saved rows are read back through the
 * registry's streams, apart from the form.
 */
#include "features/employees/data/employees_sources.h"
#include "features/entries/data/entries_sources.h"
#include "features/sites/data/sites_sources.h"
#include "support/app_harness.h"

#include <QTest>

using namespace ostrelo;

namespace {

// The two accounts have different rights: the foreman gets editable site and person fields, while
// the worker sees both as plain text.
const QString foreman = QStringLiteral("vorarbeiter@ostrelo.example");
const QString worker = QStringLiteral("worker@ostrelo.example"); // Lena Brandt

// The application in English, signed in, at `location`.
std::unique_ptr<test::AppHarness> editorAt(const QString& location, const QString& email,
                                           QSize size = {1440, 900}) {
    // The locale is fixed because the tests compare English wording and formats such as
    // "3/15/2027" and "8h 30min".
    auto app =
        std::make_unique<test::AppHarness>("/", size, QHash<QString, QVariant>{{"locale", "en"}});
    // Signing in comes before go(), so the page opens with that user's rights and name.
    app->signInAs(email);
    app->router().go(location);
    app->settle();
    return app;
}

// The item named `name` inside person card `number` (counted from 1).
QQuickItem* inCard(test::AppHarness& app, int number, const QString& name) {
    // Every card repeats the same item names, so the search must start from one card. A missing
    // card gives null, which clickItem() turns into false; code that dereferences the result needs
    // the card to be on screen already.
    QQuickItem* card = app.visibleItem(QStringLiteral("personCard_%1").arg(number));
    if (!card)
        return nullptr;
    // Hidden items can carry the searched name too, so the first visible match is taken.
    for (QQuickItem* item : test::findItems(card, name))
        if (item->isVisible())
            return item;
    return nullptr;
}

// Returns false for a null, hidden or disabled item instead of clicking, so a QVERIFY around the
// call fails at the right place.
bool clickItem(test::AppHarness& app, QQuickItem* item) {
    if (!item || !item->isVisible() || !item->isEnabled())
        return false;
    // The form scrolls the focused item into view.
    item->forceActiveFocus();
    // Scrolling moves the item, so the centre may be worked out only after this settles; otherwise
    // the click would land where the item used to be.
    app.settle();
    const QPoint centre =
        item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    QTest::mouseClick(app.window(), Qt::LeftButton, Qt::NoModifier, centre);
    app.settle();
    return true;
}

// Sends one key click per character to the focused item and does not clear what is there; callers
// select the old text with Ctrl+A first where it must go. Only Latin-1 text works, as toLatin1()
// gives 0 for other characters.
void typeKeys(test::AppHarness& app, const QString& text) {
    for (const QChar c : text)
        QTest::keyClick(app.window(), c.toLatin1());
    app.settle();
}

// Focuses the text field of a labelled field (or the field itself).
void focusField(QQuickItem* item) {
    // An item without a "field" property yields null here and is focused itself. The item passed
    // in must not be null.
    if (auto* inner = item->property("field").value<QQuickItem*>())
        item = inner;
    item->forceActiveFocus();
}

// An empty entryId matches any entry and so gives the site's first one, for rows whose id the test
// cannot know. Gives nullopt when nothing matches or the stream has no value.
std::optional<WorkEntry> storedEntry(test::AppHarness& app, const QString& siteId,
                                     const QString& entryId) {
    // The handle stays alive while the application settles, so the stream has time to deliver
    // before its value is read.
    auto handle = app.registry().watch(siteEntriesStream(siteId));
    app.settle();
    for (const WorkEntry& e : handle.value().valueOrNone().value_or(QList<WorkEntry>{}))
        if (e.id == entryId || entryId.isEmpty())
            return e;
    return std::nullopt;
}

// A stream without a value also gives an empty list, so callers check the size before they index.
QList<WorkEntry> entriesOfSite(test::AppHarness& app, const QString& siteId) {
    auto handle = app.registry().watch(siteEntriesStream(siteId));
    app.settle();
    return handle.value().valueOrNone().value_or(QList<WorkEntry>{});
}

// Clicks a visible item of the form by name, scrolled into view first.
bool clickNamed(test::AppHarness& app, const QString& name) {
    return clickItem(app, app.visibleItem(name));
}

} // namespace

class TestEntryEditorScreen : public QObject {
    Q_OBJECT
private slots:
    void workerEditsHisTimesButNotTheSiteOrThePeople() {
        // The window has a narrow, phone-like size here, unlike the wide default of the other
        // tests.
        auto app = editorAt("/plan/site/site-1/row", worker, {390, 844});
        QTRY_VERIFY(app->visibleItem("entryEditorForm"));
        QCOMPARE(app->text("pageTitle"), QStringLiteral("New row"));
        // The site is read-only; nobody can be added or removed; the name is read-only.
        QVERIFY(!app->visibleItem("siteName"));
        QCOMPARE(app->text("siteNameText"), QStringLiteral("Gartenstraße 14, Ludwigsburg"));
        QVERIFY(!app->visibleItem("addPerson"));
        QVERIFY(!app->visibleItem("removePerson"));
        QVERIFY(!app->visibleItem("shiftWorker"));
        QCOMPARE(app->text("shiftWorkerName"), QStringLiteral("Lena Brandt"));
        QCOMPARE(app->text("entryDateText"), QStringLiteral("3/15/2027"));
        QCOMPARE(app->text("entryWeekday"), QStringLiteral("Monday"));
        QCOMPARE(app->text("totalText"), QStringLiteral("8h 30min"));

        // From: the picker, with the keyboard (a typed time, Enter).
        QVERIFY(clickItem(*app, inCard(*app, 1, "shiftStartButton")));
        QTRY_VERIFY(app->visibleItem("timeField"));
        QCOMPARE(app->text("timeField"), QStringLiteral("08:00")); // starts at the shift's time
        // Typing replaces the 08:00 already shown, without selecting it first, and the short form
        // "7:15" comes back as "07:15".
        typeKeys(*app, "7:15");
        app->key(Qt::Key_Return);
        QTRY_VERIFY(!app->visibleItem("timeField"));
        QCOMPARE(inCard(*app, 1, "shiftStartText")->property("text").toString(),
                 QStringLiteral("07:15"));
        // To: 16:45, confirmed with "OK".
        QVERIFY(clickItem(*app, inCard(*app, 1, "shiftEndButton")));
        QTRY_VERIFY(app->visibleItem("timeField"));
        typeKeys(*app, "16:45");
        QVERIFY(app->click("pickerOk"));
        QTRY_VERIFY(!app->visibleItem("timeField"));
        // Break and note.
        focusField(inCard(*app, 1, "shiftBreak"));
        // Selecting everything first makes 60 replace the old break instead of being added to its
        // digits.
        QTest::keyClick(app->window(), Qt::Key_A, Qt::ControlModifier);
        typeKeys(*app, "60");
        focusField(inCard(*app, 1, "shiftNote"));
        typeKeys(*app, "Fenster");
        // 07:15 to 16:45 is 9h 30min, less 60 minutes gives 8h 30min. That equals the total before
        // the edits, so it is the stored minutes below that tell the two apart.
        QCOMPARE(app->text("totalText"), QStringLiteral("8h 30min"));

        QVERIFY(clickNamed(*app, "saveEntry"));
        QTRY_COMPARE(app->router().path(), QStringLiteral("/plan/site/site-1"));
        QVERIFY(!app->visibleItem("discardChangesTitle"));
        const QList<WorkEntry> entries = entriesOfSite(*app, "site-1");
        // The site already had one row, so the new one makes two. The size is checked first
        // because at(1) needs it.
        QCOMPARE(entries.size(), 2);
        // The new row is found by its date, so the test does not depend on the order of the list.
        const WorkEntry saved =
            entries.at(1).date == QDate(2027, 3, 15) ? entries.at(1) : entries.at(0);
        QCOMPARE(saved.shifts.size(), 1);
        QCOMPARE(saved.shifts.first().workerName, QStringLiteral("Lena Brandt"));
        // Times are stored as minutes since midnight: 07:15 is 435 and 16:45 is 1005.
        QCOMPARE(saved.shifts.first().startMinutes, 7 * 60 + 15);
        QCOMPARE(saved.shifts.first().endMinutes, 16 * 60 + 45);
        QCOMPARE(saved.shifts.first().breakMinutes, 60);
        QCOMPARE(saved.shifts.first().note, QStringLiteral("Fenster"));
        QCOMPARE(saved.createdByName, QStringLiteral("Lena Brandt"));
        // The site kept its name.
        const auto site = app->registry().read(sitesRepository);
        // Looking the site up by its old name must still lead to the same id, which shows that
        // saving the row neither renamed nor replaced it.
        QCOMPARE(test::await(site->findByName("Gartenstraße 14, Ludwigsburg", 2027, 3))->id,
                 QStringLiteral("site-1"));
    }

    void clearingTheBreakMakesItZero() {
        auto app = editorAt("/plan/site/site-1/row/entry-1", foreman);
        QTRY_VERIFY(app->visibleItem("entryEditorForm"));
        QCOMPARE(app->text("pageTitle"), QStringLiteral("Edit row"));
        QCOMPARE(inCard(*app, 1, "shiftMinutes")->property("text").toString(),
                 QStringLiteral("8h 45min")); // 07:00–16:30, 45 min break
        focusField(inCard(*app, 1, "shiftBreak"));
        QTest::keyClick(app->window(), Qt::Key_A, Qt::ControlModifier);
        app->key(Qt::Key_Backspace);
        // The emptied field stays empty rather than jumping back to 0 or 45, although it now
        // counts as zero.
        QCOMPARE(inCard(*app, 1, "shiftBreak")->property("text").toString(), QString());
        // 07:00 to 16:30 is 570 minutes; without the 45 minutes of break all of them count, which
        // is 9h 30min.
        QCOMPARE(inCard(*app, 1, "shiftMinutes")->property("text").toString(),
                 QStringLiteral("9h 30min"));
        // Letters are not taken.
        typeKeys(*app, "x");
        QCOMPARE(inCard(*app, 1, "shiftBreak")->property("text").toString(), QString());
        // Ctrl+S saves.
        QTest::keyClick(app->window(), Qt::Key_S, Qt::ControlModifier);
        app->settle();
        QTRY_COMPARE(app->router().path(), QStringLiteral("/plan/site/site-1"));
        QCOMPARE(storedEntry(*app, "site-1", "entry-1")->shifts.first().breakMinutes, 0);
    }

    void managerAddsAndRemovesPeopleAndSaveChecksTheForm() {
        auto app = editorAt("/plan/row", foreman);
        QTRY_VERIFY(app->visibleItem("entryEditorForm"));
        QCOMPARE(app->text("pageTitle"), QStringLiteral("New row"));
        QVERIFY(app->visibleItem("siteName"));
        QVERIFY(!app->visibleItem("removePerson")); // one person
        QVERIFY(app->visibleItem("shiftWorker"));

        // Without a site name: "Required".
        QVERIFY(clickNamed(*app, "saveEntry"));
        QCOMPARE(app->text("editorMessage"), QStringLiteral("Required"));
        // Enter in the site field keeps the text and moves on.
        QVERIFY(app->type("siteName", "Lager West"));
        app->key(Qt::Key_Return);
        QCOMPARE(app->text("siteName"), QStringLiteral("Lager West"));
        // The focus sits on the inner text field, not on the labelled item around it, so the
        // "field" property is what gets asked.
        QVERIFY(!app->visibleItem("siteName")
                     ->property("field")
                     .value<QQuickItem*>()
                     ->hasActiveFocus());

        // A second person: its name field takes the focus; now either can be removed.
        QVERIFY(clickNamed(*app, "addPerson"));
        QTRY_VERIFY(app->visibleItem("personCard_2"));
        QVERIFY(inCard(*app, 1, "removePerson"));
        QVERIFY(inCard(*app, 2, "removePerson"));
        QTRY_VERIFY(inCard(*app, 2, "workerNameInput")->hasActiveFocus());
        // Two people at 8h 30min each. The second one counts although no name has been entered
        // yet.
        QCOMPARE(app->text("totalText"), QStringLiteral("17h"));
        // Every name blank: "Add at least one person".
        focusField(inCard(*app, 1, "workerNameInput"));
        // Whatever name card 1 holds is replaced by three spaces. Together with the untouched
        // second card this shows that blanks do not count as a name.
        QTest::keyClick(app->window(), Qt::Key_A, Qt::ControlModifier);
        typeKeys(*app, "   ");
        QVERIFY(clickNamed(*app, "saveEntry"));
        QCOMPARE(app->text("editorMessage"), QStringLiteral("Add at least one person"));
        QCOMPARE(app->router().path(), QStringLiteral("/plan/row"));
        // The second person, named, is saved; the blank one is dropped.
        focusField(inCard(*app, 2, "workerNameInput"));
        typeKeys(*app, "Ida Neu");
        // Removing card 1 renumbers the rest: the second person moves up to card 1, so
        // personCard_2 disappears and the name is looked for in card 1.
        QVERIFY(clickItem(*app, inCard(*app, 1, "removePerson")));
        QTRY_VERIFY(!app->visibleItem("personCard_2"));
        QVERIFY(!app->visibleItem("removePerson"));
        QCOMPARE(inCard(*app, 1, "workerNameInput")->property("text").toString(),
                 QStringLiteral("Ida Neu")); // the card kept its typed state
        QVERIFY(clickNamed(*app, "saveEntry"));
        QTRY_VERIFY(app->router().path().startsWith("/plan/site/"));
        // The site was created by this save, so its id is known only from the route that follows.
        const QString siteId = app->router().params().value("siteId").toString();
        // The empty id takes the first entry, which is enough for a site that has just been
        // created.
        const auto saved = storedEntry(*app, siteId, QString());
        QVERIFY(saved);
        QCOMPARE(saved->shifts.size(), 1);
        QCOMPARE(saved->shifts.first().workerName, QStringLiteral("Ida Neu"));
        // A manager's names become employees.
        auto names = app->registry().watch(employeeNameSuggestions);
        QTRY_VERIFY(names.value().contains("Ida Neu"));
    }

    void leavingWithUnsavedChangesAsksFirst() {
        auto app = editorAt("/plan/row", foreman);
        QTRY_VERIFY(app->visibleItem("entryEditorForm"));
        // Nothing changed: back leaves at once.
        QVERIFY(app->click("pageBack"));
        QTRY_COMPARE(app->router().path(), QStringLiteral("/plan"));

        app->router().go("/plan/row");
        app->settle();
        QTRY_VERIFY(app->visibleItem("entryEditorForm"));
        QVERIFY(app->type("entryDescription", "Halle"));
        // Back asks; "Keep editing" stays with the text.
        QVERIFY(app->click("pageBack"));
        QTRY_VERIFY(app->visibleItem("discardChangesTitle"));
        QCOMPARE(app->text("discardChangesTitle"), QStringLiteral("Discard changes?"));
        QVERIFY(app->click("keepEditing"));
        QTRY_VERIFY(!app->visibleItem("discardChangesTitle"));
        QCOMPARE(app->router().path(), QStringLiteral("/plan/row"));
        // The shell's navigation asks too; Escape in the dialog stays.
        QVERIFY(app->click("nav_home"));
        QTRY_VERIFY(app->visibleItem("discardChangesTitle"));
        app->key(Qt::Key_Escape);
        // The dialog must be gone before Escape is pressed again: in the dialog the key means
        // staying, in the form it asks whether to leave.
        QTRY_VERIFY(!app->visibleItem("discardChangesTitle"));
        QCOMPARE(app->router().path(), QStringLiteral("/plan/row"));
        QCOMPARE(app->visibleItem("entryDescription")->property("text").toString(),
                 QStringLiteral("Halle"));
        // Escape in the form asks; "Discard" leaves.
        focusField(app->visibleItem("entryDescription"));
        app->key(Qt::Key_Escape);
        QTRY_VERIFY(app->visibleItem("discardChangesTitle"));
        QVERIFY(app->click("discardChanges"));
        QTRY_COMPARE(app->router().path(), QStringLiteral("/plan"));
        // Nothing was stored, and the next editor starts fresh.
        app->router().go("/plan/row");
        app->settle();
        QTRY_VERIFY(app->visibleItem("entryEditorForm"));
        QCOMPARE(app->visibleItem("entryDescription")->property("text").toString(), QString());
    }

    void dateComesFromThePickerWithinItsBounds() {
        // The year and month in the address choose the starting day, here the first of that month.
        auto app = editorAt("/plan/row?year=2027&month=1", foreman);
        QTRY_VERIFY(app->visibleItem("entryEditorForm"));
        QCOMPARE(app->text("entryDateText"), QStringLiteral("1/1/2027")); // a past month
        QVERIFY(clickNamed(*app, "entryDate"));
        QTRY_VERIFY(app->visibleItem("calendarTitle"));
        QCOMPARE(app->text("calendarTitle"), QStringLiteral("January 2027"));
        // Right moves one day, from the 1st to the 2nd, and Down moves one week, to the 9th;
        // Return accepts it.
        app->key(Qt::Key_Right);
        app->key(Qt::Key_Down);
        app->key(Qt::Key_Return);
        QTRY_VERIFY(!app->visibleItem("calendarTitle"));
        QCOMPARE(app->text("entryDateText"), QStringLiteral("1/9/2027"));
        QCOMPARE(app->text("entryWeekday"), QStringLiteral("Saturday"));
        // The earliest day is 1 January two years before.
        QVERIFY(clickNamed(*app, "entryDate"));
        QTRY_VERIFY(app->visibleItem("calendarTitle"));
        // 24 steps lead from January 2027 to January 2025. The other six must change nothing,
        // which shows that the keyboard stops at the bound as the button does.
        for (int i = 0; i < 30; ++i)
            app->key(Qt::Key_PageUp);
        QCOMPARE(app->text("calendarTitle"), QStringLiteral("January 2025"));
        QVERIFY(!app->visibleItem("calendarPrevious")->isEnabled());
        // Cancelling after paging through the months must leave the day chosen earlier.
        QVERIFY(app->click("pickerCancel"));
        QCOMPARE(app->text("entryDateText"), QStringLiteral("1/9/2027"));
    }
};

// A full GUI application is needed, as the tests open a window and send it input.
QTEST_MAIN(TestEntryEditorScreen)
#include "tst_entry_editor_screen.moc"
