// The receipt screens over the local backend: the list of a period with its sums, the
// editor's working copy and saving it, deleting from the list, and the CSV export.
#include "core/data/file_saver.h"
#include "features/receipts/data/receipts_sources.h"
#include "features/receipts/presentation/receipt_editor_view_model.h"
#include "features/receipts/presentation/receipts_view_model.h"
#include "support/app_harness.h"
#include "support/csv_reader.h"
#include "support/xlsx_reader.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace ostrelo;

namespace {

// Signs in first and then opens the page, always in the same wide window and in English, as the
// tests compare formatted amounts. Overrides must be passed in here, because the app is built with
// them.
std::unique_ptr<test::AppHarness> at(const QString& location, std::vector<Override> extra = {}) {
    auto app = std::make_unique<test::AppHarness>(
        "/", QSize(1440, 900), QHash<QString, QVariant>{{"locale", "en"}}, std::move(extra));
    app->signInAs("vorarbeiter@ostrelo.example");
    app->router().go(location);
    app->settle();
    return app;
}

// Reads the list afresh on each call and keeps no watch on it, so a test waits by calling it
// inside QTRY. An empty list can mean no receipts or no value yet.
QList<Receipt> stored(test::AppHarness& app) {
    return app.registry().read(allReceipts).valueOrNone().value_or(QList<Receipt>{});
}

// Waits for the save and then lets the app settle, so a model attached afterwards finds the
// receipt without further waiting.
void put(test::AppHarness& app, const Receipt& receipt) {
    test::await(app.registry().read(receiptsRepository)->save(receipt));
    app.settle();
}

// Title, supplier, author and VAT rate keep the defaults of Receipt; tests that need others set
// them afterwards.
Receipt receipt(const QString& id, QDate date, ReceiptKind kind, double gross) {
    Receipt r;
    r.id = id;
    r.date = date;
    r.kind = kind;
    r.gross = gross;
    return r;
}

} // namespace

// Every test builds its own app and starts with one stored receipt, receipt-1, an expense of
// 184.90. Today is 15 March 2027.
class TestReceiptScreens : public QObject {
    Q_OBJECT
private slots:
    // The demonstration receipt of this month (15 March 2027): one expense.
    void theListShowsTheMonthWithItsSums() {
        auto app = at("/receipts");
        QVERIFY(app->visibleItem("receiptsScreen"));
        QCOMPARE(app->text("receiptExpenses"), QStringLiteral("-€184.90"));
        QCOMPARE(app->text("receiptIncome"), QStringLiteral("€0.00"));
        QVERIFY(app->visibleItem("receiptRow_receipt-1"));
        QCOMPARE(app->text("receiptAmount"), QStringLiteral("-€184.90"));
        // The VAT is contained in the gross amount: at 20 %, 184.90 × 20 / 120 = 30.82, rounded to
        // cents.
        QCOMPARE(app->text("receiptVat"),
                 QStringLiteral("VAT in expenses €30.82 · in income €0.00"));
    }

    // Two expenses of 10.00 and an income of 5.00: the balance is −15.00, in the error colour.
    void aNegativeBalance() {
        auto app = at("/receipts");
        // The demonstration receipt has to go first, or its 184.90 would be part of the sums
        // below.
        test::await(app->registry().read(receiptsRepository)->remove("receipt-1"));
        put(*app, receipt("a", QDate(2027, 3, 1), ReceiptKind::Expense, 10));
        put(*app, receipt("b", QDate(2027, 3, 2), ReceiptKind::Expense, 10));
        put(*app, receipt("c", QDate(2027, 3, 3), ReceiptKind::Income, 5));
        // Attached only after all three receipts are stored, so its texts can be compared at once.
        // Expenses of 10 + 10 against an income of 5 give 5 − 20 = −15.
        ReceiptsViewModel vm;
        vm.attach(app->registry());
        QCOMPARE(vm.expensesText(), QStringLiteral("-€20.00"));
        QCOMPARE(vm.incomeText(), QStringLiteral("€5.00"));
        QCOMPARE(vm.balanceText(), QStringLiteral("-€15.00"));
        QVERIFY(vm.balanceNegative());
        QCOMPARE(vm.countText(), QStringLiteral("3 receipts"));
        // A receipt without title is listed as "Receipts".
        QCOMPARE(receiptRow(receipt("x", QDate(2027, 3, 3), ReceiptKind::Income, 5)).heading,
                 QStringLiteral("Receipts"));
        vm.setPeriod(int(Period::LastMonth));
        QCOMPARE(vm.countText(), QStringLiteral("No receipt"));
        // An empty period is not a negative one: zero must appear as "€0.00" without a minus sign
        // and must not set either flag.
        QVERIFY(!vm.balanceNegative());
        QVERIFY(!vm.expensesNegative());
        QCOMPARE(vm.expensesText(), QStringLiteral("€0.00"));
        QCOMPARE(vm.balanceText(), QStringLiteral("€0.00"));
        // Receipts exist in March, so the text suggests other filters.
        QCOMPARE(vm.emptyText(), QStringLiteral("Nothing found. Adjust the filters."));
    }

    // A new receipt through the editor's fields: 12,5 is stored as 12.5 with its author.
    void aNewReceiptIsSaved() {
        auto app = at("/receipts/new");
        QVERIFY(app->visibleItem("receiptEditorScreen"));
        QVERIFY(app->type("receiptTitle", "Silikon"));
        QVERIFY(app->type("receiptSupplier", "Hofer"));
        QVERIFY(app->type("receiptGross", "12,5"));
        QVERIFY(app->click("receiptKind_income"));
        // The preview follows the typed fields before anything is saved: 12.50 × 20 / 120 gives
        // 2.08 VAT, which leaves 10.42 net.
        QCOMPARE(app->text("receiptVatPart"), QStringLiteral("VAT €2.08 · net €10.42"));
        QVERIFY(app->click("saveReceipt"));
        QTRY_COMPARE(app->router().location(), QStringLiteral("/receipts"));
        QTRY_COMPARE(stored(*app).size(), 2);
        // Kept in a variable because begin() and end() must come from the same list, and each call
        // of stored() returns a new one.
        const auto all = stored(*app);
        const auto it = std::find_if(all.begin(), all.end(),
                                     [](const Receipt& r) { return r.title == "Silikon"; });
        QVERIFY(it != all.end());
        QCOMPARE(it->gross, 12.5);
        QCOMPARE(it->kind, ReceiptKind::Income);
        QCOMPARE(it->supplier, QStringLiteral("Hofer"));
        // Date and rate were never entered: a new receipt starts with today and 20 %.
        QCOMPARE(it->date, QDate(2027, 3, 15));
        QCOMPARE(it->vatRate, 20.0);
        QVERIFY(!it->createdByName.isEmpty());
    }

    // The editor of a stored receipt edits that receipt, also when it is opened before the
    // list has loaded; a changed rate is kept.
    void anExistingReceiptIsEdited() {
        auto app = at("/receipts");
        ReceiptEditorViewModel vm;
        // Set before attach, so the model knows which receipt to load when it joins the registry.
        vm.setRouteParams({{"receiptId", "receipt-1"}});
        vm.attach(app->registry());
        QTRY_VERIFY(vm.ready());
        QVERIFY(!vm.isNew());
        QCOMPARE(vm.title(), QStringLiteral("Farbe und Rollen"));
        QCOMPARE(vm.grossText(), QStringLiteral("184.90"));
        QCOMPARE(vm.vatIndex(), 0);
        // The third choice is 10 %, as the stored rate shows after saving. The first, index 0, was
        // selected until now.
        vm.setVatIndex(2);
        vm.setGrossText("1.234,50"); // a thousands separator does not parse
        QVERIFY(vm.dirty());
        QSignalSpy saved(&vm, &ReceiptEditorViewModel::saved);
        vm.save();
        QTRY_COMPARE(saved.size(), 1);
        // value(0) gives a default receipt if the list is empty, so a retry during loading fails
        // softly and does not read past the end.
        QTRY_COMPARE(stored(*app).value(0).vatRate, 10.0);
        const auto all = stored(*app);
        QCOMPARE(all.size(), 1);
        QCOMPARE(all.first().gross, 0.0);
        QCOMPARE(all.first().createdByName, QStringLiteral("Admin"));
    }

    // An id that is not stored leads to a new receipt with a fresh id of its own, so saving it
    // would not create one called "gone". The gross field starts empty rather than with a zero.
    void anUnknownIdEditsANewReceipt() {
        auto app = at("/receipts");
        ReceiptEditorViewModel vm;
        vm.setRouteParams({{"receiptId", "gone"}});
        vm.attach(app->registry());
        QTRY_VERIFY(vm.ready());
        QVERIFY(vm.isNew());
        QCOMPARE(vm.grossText(), QString());
        QVERIFY(!vm.edited()->id.isEmpty());
        QVERIFY(vm.edited()->id != QStringLiteral("gone"));
    }

    // A stored rate that is none of the four choices is shown as a fifth and kept.
    void anOddRateIsKept() {
        auto app = at("/receipts");
        Receipt odd = receipt("odd", QDate(2027, 3, 4), ReceiptKind::Expense, 107.5);
        odd.vatRate = 7.5;
        put(*app, odd);
        ReceiptEditorViewModel vm;
        vm.setRouteParams({{"receiptId", "odd"}});
        vm.attach(app->registry());
        QTRY_VERIFY(vm.ready());
        // The four fixed choices plus the odd one make five. It is added at the end, so it has
        // index 4 and the fixed ones keep their places.
        QCOMPARE(vm.vatOptions().size(), 5);
        QCOMPARE(vm.vatOptions().last(), QStringLiteral("7.5 %"));
        QCOMPARE(vm.vatIndex(), 4);
        QCOMPARE(vm.edited()->vatRate, 7.5);
    }

    // Unlike a quote, a receipt is deleted straight from the menu, with no question in between.
    void deletingFromTheList() {
        auto app = at("/receipts");
        QVERIFY(app->click("receiptMenu_receipt-1"));
        QVERIFY(app->click("receiptDelete_receipt-1"));
        QTRY_VERIFY(stored(*app).isEmpty());
        QTRY_VERIFY(app->visibleItem("receiptsEmpty"));
    }

    // "Export CSV" saves the period's receipts where the saver puts them.
    void theListExportsItsPeriod() {
        QTemporaryDir dir;
        auto app =
            at("/receipts",
               {Override::value(fileSaver, std::shared_ptr<FileSaver>(
                                               std::make_shared<FolderFileSaver>(dir.path())))});
        // Dated in February, so it must not get into the export of March.
        put(*app, receipt("old", QDate(2027, 2, 27), ReceiptKind::Income, 99));
        QVERIFY(app->click("exportReceipts"));
        const QString path = QDir(dir.path()).filePath("receipts-2027-03.csv");
        QTRY_VERIFY(QFile::exists(path));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const auto rows = test::readCsvWithPython(file.readAll(), QLatin1Char(','));
        QVERIFY(rows);
        // The header and the one receipt of March. Amounts are written with a decimal point, since
        // the comma separates the columns.
        QCOMPARE(rows->size(), 2);
        QCOMPARE(rows->at(1).at(0), QStringLiteral("2027-03-03"));
        QCOMPARE(rows->at(1).at(4), QStringLiteral("184.90"));

        // The same as a spreadsheet, its cells typed.
        QTRY_VERIFY(app->visibleItem("exportReceiptsXlsx") &&
                    app->visibleItem("exportReceiptsXlsx")->isEnabled());
        QVERIFY(app->click("exportReceiptsXlsx"));
        const QString sheet = QDir(dir.path()).filePath("receipts-2027-03.xlsx");
        QTRY_VERIFY(QFile::exists(sheet));
        QFile sheetFile(sheet);
        QVERIFY(sheetFile.open(QIODevice::ReadOnly));
        const auto cells = test::readXlsxWithPython(sheetFile.readAll());
        QVERIFY(cells);
        QCOMPARE(cells->size(), 2);
        QCOMPARE(cells->at(1).at(0).format, QStringLiteral("yyyy-mm-dd"));
        // "n" marks a numeric cell, so the amount is stored as a number and not as text. The date
        // likewise relies on a cell format.
        QCOMPARE(cells->at(1).at(4).type, QStringLiteral("n"));
        QCOMPARE(cells->at(1).at(4).value.toDouble(), 184.9);
        // The VAT is exported rounded to cents, the same 30.82 that the list shows.
        QCOMPARE(cells->at(1).at(6).value.toDouble(), 30.82);
    }
};

// Supplies main() for this test program; the .moc include below belongs to the Q_OBJECT class
// declared in this source file.
QTEST_MAIN(TestReceiptScreens)
#include "tst_receipt_screens.moc"
