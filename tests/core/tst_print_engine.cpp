#include "core/print/page_layout.h"
#include "core/print/page_painter.h"
#include "core/print/pdf_file_print_service.h"
#include "core/print/print_fonts.h"
#include "core/print/render_job.h"
#include "support/pdf_tools.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace ostrelo;

namespace {

const QSizeF a4(595.28, 841.89);

// A page of A4 with a table of `rows` numbered rows ("Row 0001", …), a kept block after it
// and the footer "Page {page} / {pages}".
PageDocument tableDocument(int rows, QList<Block> after = {}) {
    PageDocument document;
    document.title = QStringLiteral("Table");
    document.pageSize = a4;
    document.margins = QMarginsF(52, 46, 52, 44);
    TableSpec table;
    table.columns = {{1, Qt::AlignLeft, {}}, {3, Qt::AlignLeft, {}}, {1, Qt::AlignRight, {}}};
    table.header = {QStringLiteral("No."), QStringLiteral("What"), QStringLiteral("Amount")};
    table.headerStyle = TextStyle{}.withBold().withCapitals();
    for (int i = 1; i <= rows; ++i)
        table.rows << QStringList{QString::number(i),
                                  QStringLiteral("Row %1").arg(i, 4, 10, QChar('0')),
                                  QString::number(i * 10)};
    document.body = {textBlock(QStringLiteral("Heading"), TextStyle{}.withSize(16)), spaceBlock(20),
                     tableBlock(table)};
    document.body += after;
    document.footer = {ruleBlock(0.6, Qt::gray),
                       textBlock(QStringLiteral("Page {page} / {pages}"),
                                 TextStyle{}.withSize(7).withAlign(Qt::AlignRight))};
    return document;
}

// The texts placed on a page, top to bottom.
QStringList textsOf(const LaidOutPage& page) {
    QList<PlacedItem> items;
    for (const PlacedItem& item : page.items)
        if (item.kind == PlacedItem::Kind::Text)
            items << item;
    std::stable_sort(items.begin(), items.end(), [](const PlacedItem& a, const PlacedItem& b) {
        return a.rect.top() < b.rect.top() - 0.01;
    });
    QStringList texts;
    for (const PlacedItem& item : items)
        texts << item.text;
    return texts;
}

double lowestBottom(const LaidOutPage& page, const QString& text) {
    double bottom = -1;
    for (const PlacedItem& item : page.items)
        if (item.text == text)
            bottom = std::max(bottom, item.rect.bottom());
    return bottom;
}

} // namespace

class TestPrintEngine : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { printFonts(); }

    // The header row opens the table on every page it continues on; every row is placed
    // once, in order, and nothing reaches into the footer band.
    void tableHeaderRepeats() {
        const LaidOutDocument laidOut = layOut(tableDocument(150));
        QVERIFY(laidOut.pages.size() >= 3);
        QStringList rows;
        for (const LaidOutPage& page : laidOut.pages) {
            const QStringList texts = textsOf(page);
            QCOMPARE(texts.count(QStringLiteral("NO.")), 1);
            const qsizetype header = texts.indexOf(QStringLiteral("NO."));
            for (qsizetype i = 0; i < texts.size(); ++i)
                if (texts[i].startsWith(QStringLiteral("Row "))) {
                    QVERIFY(i > header);
                    rows << texts[i];
                }
            const double footerTop = lowestBottom(page, QStringLiteral("Page {page} / {pages}"));
            for (const PlacedItem& item : page.items)
                if (item.text.startsWith(QStringLiteral("Row ")))
                    QVERIFY(item.rect.bottom() < footerTop - 10);
        }
        QCOMPARE(rows.size(), 150);
        for (int i = 0; i < 150; ++i)
            QCOMPARE(rows[i], QStringLiteral("Row %1").arg(i + 1, 4, 10, QChar('0')));
    }

    // A row taller than a page (a position of 3,000 characters, a kept block of many lines)
    // starts where it is and continues on the next pages, cut between its lines: nothing
    // runs into the footer, every line is there once and in order, and a continued table
    // opens with its header again.
    void aRowTallerThanAPageContinues() {
        PageDocument document = tableDocument(3);
        TableSpec rows = *document.body.last().table;
        QStringList words;
        for (int i = 0; i < 600; ++i)
            words << QStringLiteral("w%1").arg(i, 3, 10, QChar('0'));
        rows.rows.insert(1, {QStringLiteral("2a"), words.join(u' '), QStringLiteral("99")});
        document.body.last() = tableBlock(rows);
        QStringList manyLines;
        for (int i = 0; i < 90; ++i)
            manyLines << QStringLiteral("Kept line %1").arg(i, 2, 10, QChar('0'));
        document.body << textBlock(manyLines.join(u'\n'), TextStyle{}).kept();
        const LaidOutDocument laidOut = layOut(document);
        QVERIFY(laidOut.pages.size() >= 3);
        QString flowed;
        QStringList kept;
        for (const LaidOutPage& page : laidOut.pages) {
            const double footerTop =
                lowestBottom(page, QStringLiteral("Page {page} / {pages}")) - 10;
            for (const PlacedItem& item : page.items)
                if (!item.text.startsWith(QStringLiteral("Page ")) &&
                    item.kind != PlacedItem::Kind::Fill)
                    QVERIFY2(item.rect.bottom() < footerTop, qPrintable(item.text));
            for (const QString& text : textsOf(page)) {
                if (text.startsWith(QStringLiteral("w")))
                    flowed += (flowed.isEmpty() ? QString() : QStringLiteral(" ")) + text;
                if (text.startsWith(QStringLiteral("Kept line")))
                    kept << text;
            }
        }
        QCOMPARE(flowed.split(u' ', Qt::SkipEmptyParts), words);
        QCOMPARE(kept, manyLines);
        QCOMPARE(textsOf(laidOut.pages[1]).first(), QStringLiteral("NO."));
    }

    // A column that fits its content keeps every number on one line, however narrow its
    // share; the other columns give up the width.
    void aFittingColumnNeverWrapsItsCells() {
        PageDocument document = tableDocument(0);
        Block& table = document.body.last();
        TableSpec spec = *table.table;
        spec.columns = {{0.1, Qt::AlignLeft, {}}, {3, Qt::AlignLeft, {}}, {1, Qt::AlignRight, {}}};
        spec.columns[0].fitContent = true;
        spec.rows = {{QStringLiteral("12345"), QStringLiteral("Wall"), QStringLiteral("10")},
                     {QStringLiteral("123456789"), QStringLiteral("Door"), QStringLiteral("20")}};
        table = tableBlock(spec);
        const QStringList texts = textsOf(layOut(document).pages.value(0));
        QVERIFY2(texts.contains(QStringLiteral("12345")), qPrintable(texts.join(u'|')));
        QVERIFY(texts.contains(QStringLiteral("123456789")));
        QVERIFY(texts.contains(QStringLiteral("NO.")));
        // Without fitting, the same share breaks the long number apart.
        spec.columns[0].fitContent = false;
        table = tableBlock(spec);
        QVERIFY(!textsOf(layOut(document).pages.value(0)).contains(QStringLiteral("123456789")));
    }

    // A kept block that keeps with the previous one never starts a page without the table's
    // last row before it; a space at the top of a continued page is left out.
    void keptBlockStaysWithLastRow() {
        const Block totals =
            stackBlock({spaceBlock(14), textBlock(QStringLiteral("Total"), TextStyle{}),
                        textBlock(QStringLiteral("Sum line 2"), TextStyle{}),
                        textBlock(QStringLiteral("Sum line 3"), TextStyle{})})
                .kept()
                .keptWithPrevious();
        // Find a number of rows for which the last row ends the first page and the totals
        // would no longer fit below it.
        int rows = 1;
        for (; rows < 60; ++rows) {
            const LaidOutDocument plain = layOut(tableDocument(rows));
            const LaidOutDocument more = layOut(tableDocument(rows + 1));
            if (plain.pages.size() == 1 && more.pages.size() == 2)
                break;
        }
        QVERIFY(rows < 60);
        const LaidOutDocument laidOut = layOut(tableDocument(rows, {totals}));
        QCOMPARE(laidOut.pages.size(), 2);
        const QStringList second = textsOf(laidOut.pages[1]);
        const QString last = QStringLiteral("Row %1").arg(rows, 4, 10, QChar('0'));
        QVERIFY2(second.contains(last), qPrintable(second.join(", ")));
        QVERIFY(second.indexOf(QStringLiteral("NO.")) < second.indexOf(last));
        QVERIFY(second.indexOf(last) < second.indexOf(QStringLiteral("Total")));
        QVERIFY(!textsOf(laidOut.pages[0]).contains(last));
        QVERIFY(!textsOf(laidOut.pages[0]).contains(QStringLiteral("Total")));
    }

    // "{page}" and "{pages}" are filled in when the pages are painted.
    void pageNumbersInTheFooter() {
        if (!pdftools::available())
            QSKIP("poppler-utils are not installed");
        const LaidOutDocument laidOut = layOut(tableDocument(80));
        const int pages = int(laidOut.pages.size());
        QVERIFY(pages >= 2);
        const std::optional<QByteArray> pdf = writePdf(laidOut);
        QVERIFY(pdf);
        QCOMPARE(pdftools::pageCount(*pdf), pages);
        for (int page = 1; page <= pages; ++page)
            QVERIFY(pdftools::pageText(*pdf, page)
                        .contains(QStringLiteral("Page %1 / %2").arg(page).arg(pages)));
    }

    // A long document is written on a worker thread, page by page, until it is finished.
    void jobFinishes() {
        RenderJob job;
        QSignalSpy finished(&job, &RenderJob::finished);
        QSignalSpy progress(&job, &RenderJob::progressChanged);
        job.startPdf([] { return tableDocument(1500); });
        QVERIFY(job.running());
        QVERIFY(finished.wait(120000));
        QVERIFY(!job.running());
        QVERIFY(job.pageCount() >= 50);
        QCOMPARE(job.pagesDone(), job.pageCount());
        QCOMPARE(job.progress(), 1.0);
        QVERIFY(progress.count() >= 2);
        const QByteArray pdf = finished.first().first().toByteArray();
        if (pdftools::available())
            QCOMPARE(pdftools::pageCount(pdf), job.pageCount());
    }

    // Cancelling stops the work: nothing is delivered and no file is written.
    void jobCancels() {
        QTemporaryDir dir;
        PdfFilePrintService service(
            dir.path(), QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        QObject owner;
        RenderJob* job = service.print(
            QStringLiteral("long.pdf"), [](const QPageLayout&) { return tableDocument(1500); },
            &owner);
        QVERIFY(job);
        QSignalSpy finished(job, &RenderJob::finished);
        QSignalSpy cancelled(job, &RenderJob::cancelled);
        QSignalSpy progress(job, &RenderJob::progressChanged);
        QVERIFY(progress.wait(120000)); // the first page is painted
        job->cancel();
        QVERIFY(cancelled.wait(120000));
        QCOMPARE(cancelled.count(), 1);
        QCOMPARE(finished.count(), 0);
        QVERIFY(job->pagesDone() < job->pageCount());
        QVERIFY(!QFile::exists(service.filePath(QStringLiteral("long.pdf"))));
        QCOMPARE(service.documentNames(), QStringList{QStringLiteral("long.pdf")});
    }

    // The file print service writes the document under its own name, inside its folder.
    void filePrintServiceWrites() {
        QTemporaryDir dir;
        PdfFilePrintService service(
            dir.path(), QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        QCOMPARE(service.filePath(QStringLiteral("../../etc/rechnung")),
                 dir.filePath(QStringLiteral("rechnung.pdf")));
        RenderJob* job = service.print(QStringLiteral("rechnung-1.pdf"),
                                       [](const QPageLayout&) { return tableDocument(3); });
        QSignalSpy finished(job, &RenderJob::finished);
        QVERIFY(finished.wait(60000));
        QFile file(dir.filePath(QStringLiteral("rechnung-1.pdf")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().startsWith("%PDF-"));
    }
};

QTEST_MAIN(TestPrintEngine)
#include "tst_print_engine.moc"
