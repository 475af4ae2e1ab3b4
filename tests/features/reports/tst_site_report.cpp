/*
 * Prints the site report and the employee's hours report from fixed inputs and checks the result
 * in two ways. Finished PDFs go through the poppler tools, which give page count, page size, fonts
 * and text. Where the position of something matters, the pages are laid out without making a PDF
 * and the placed items are compared by their rectangles. The helpers fill the report inputs, with
 * a fixed print date so that the printed text does not depend on the day of the run.
 */
#include "core/print/page_layout.h"
#include "core/print/print_fonts.h"
#include "core/utils/formatting.h"
#include "features/reports/domain/employee_report.h"
#include "features/reports/domain/site_report.h"
#include "support/pdf_tools.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QTest>

using namespace ostrelo;

namespace {

// Portrait and without margins, for both reports. The site report still has to come out landscape,
// so its printer turns the page itself.
QPageLayout a4() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(),
                       QPageLayout::Point);
}

// Encodes a plain square of 64 by 64 pixels in memory, so that no image file is needed. It is
// larger than the 34 point box the logo test allows, and the buffer must be open before the image
// is saved into it.
QByteArray pngLogo() {
    QImage image(64, 64, QImage::Format_ARGB32);
    image.fill(QColor(0x1e, 0x88, 0xe5));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Without a logo the field keeps its default value, which is how the report knows a company that
// has none.
Company company(bool withLogo) {
    Company c;
    c.name = QStringLiteral("Keller Bau GmbH");
    if (withLogo)
        c.logo = pngLogo();
    return c;
}

// Times are minutes after midnight; an end smaller than the start lies on the next day.
WorkerShift shift(const QString& name, int start, int end, int pause, const QString& note = {}) {
    WorkerShift s;
    s.id = name + QString::number(start);
    s.workerName = name;
    s.startMinutes = start;
    s.endMinutes = end;
    s.breakMinutes = pause;
    s.note = note;
    return s;
}

// The id joins date and description, so entries on the same day need different descriptions to
// stay distinct. Custom values are keyed by the id of their column.
WorkEntry entry(QDate date, QList<WorkerShift> shifts, const QString& description = {},
                QMap<QString, QString> custom = {}) {
    WorkEntry e;
    e.id = date.toString(Qt::ISODate) + description;
    e.siteId = QStringLiteral("s1");
    e.date = date;
    e.shifts = std::move(shifts);
    e.description = description;
    e.customValues = std::move(custom);
    return e;
}

// The site's id matches the one entry() writes. The language is given twice, as loaded texts and
// as a code, and both must name the same language.
SiteReportInput input(const QString& language, QList<WorkEntry> entries, bool logo = false,
                      QList<CustomColumn> columns = {}) {
    SiteReportInput in;
    in.columns = std::move(columns);
    in.company = company(logo);
    in.entries = std::move(entries);
    in.texts = Texts::forLanguage(language);
    in.language = language;
    in.site = Site{QStringLiteral("s1"), QStringLiteral("Haus Berger"), 2026, 11};
    in.printedOn = QDate(2026, 12, 16);
    return in;
}

// The id links the column to the entries' custom values, the label is its heading, and the index
// gives its place among the custom columns.
CustomColumn column(const QString& id, const QString& label, int index) {
    CustomColumn c;
    c.id = id;
    c.label = label;
    c.sortIndex = index;
    return c;
}

// The placed texts of one laid-out page.
QList<PlacedItem> texts(const LaidOutPage& page) {
    // Images and other kinds of items are left out, and the order of the page is kept.
    QList<PlacedItem> items;
    for (const PlacedItem& item : page.items)
        if (item.kind == PlacedItem::Kind::Text)
            items << item;
    return items;
}

// Returns the first item whose whole text is equal, so "Gesamt" finds the column heading and not
// the line "Gesamt: 7 Std. 30 Min.". Text that was split over several items is not found.
std::optional<PlacedItem> placed(const LaidOutPage& page, const QString& text) {
    for (const PlacedItem& item : texts(page))
        if (item.text == text)
            return item;
    return std::nullopt;
}

// "{page} / {pages}" as pdftotext reads it (the narrow blanks of the small footer text may
// be dropped).
QRegularExpression pageOf(int page, int pages) {
    // The number pair must stand alone between blanks or line ends. Without that, page 1 of 3
    // would also match inside "11 / 30".
    return QRegularExpression(QStringLiteral("(^|\\s)%1 ?/ ?%2($|\\s)").arg(page).arg(pages));
}

} // namespace

// Covers the table of the site report, its header and page breaks, then the hours report and the
// names of the PDF files.
class TestSiteReport : public QObject {
    Q_OBJECT
private slots:
    // Runs once before the tests. Skipping here skips every test in the class, including the few
    // that use no poppler tool.
    void initTestCase() {
        loadFormattingData();
        if (!pdftools::available())
            QSKIP("poppler-utils (pdftotext, pdfinfo, pdftoppm) are not installed");
    }

    // Without entries: the header row, and a total line of zero hours, on one landscape page
    // with embedded, selectable fonts.
    void noEntries_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("headings");
        QTest::addColumn<QString>("total");
        QTest::newRow("de") << "de"
                            << "Arbeitsprotokoll"
                            << "Datum Tag Personen & Arbeitszeiten Gesamt Beschreibung der Arbeit"
                            << "Gesamt: 0 Std.";
        QTest::newRow("en") << "en"
                            << "Work log"
                            << "Date Day People & working hours Total Description of the work"
                            << "Total: 0h";
        QTest::newRow("sq") << "sq"
                            << "Ditar pune"
                            << "Data Dita Personat & oraret Totali Përshkrimi i punës"
                            << "Totali: 0 orë";
    }
    void noEntries() {
        QFETCH(QString, language);
        QFETCH(QString, word);
        QFETCH(QString, headings);
        QFETCH(QString, total);
        // The page layout passed in is portrait; the checks below expect landscape.
        const QByteArray pdf = SiteReportPrinter().build(input(language, {}), a4());
        QCOMPARE(pdftools::pageCount(pdf), 1);
        const QStringList lines = pdftools::pageLines(pdf);
        QVERIFY2(lines.contains(headings), qPrintable(lines.join('\n')));
        QVERIFY2(lines.contains(total), qPrintable(lines.join('\n')));
        QVERIFY2(lines.join('\n').contains(word), qPrintable(lines.join('\n')));
        QVERIFY2(lines.join('\n').contains(pageOf(1, 1)), qPrintable(lines.join('\n')));
        // A landscape page can be written as a wide page or as a tall one turned by 90 degrees.
        // Both look the same to the reader, so either is accepted.
        const QString info = pdftools::info(pdf);
        QVERIFY2(info.contains(QRegularExpression(
                     QStringLiteral("Page size:\\s+842 x 595 pts \\(A4\\)\\s+Page rot:\\s+0|"
                                    "Page size:\\s+595 x 842 pts \\(A4\\)\\s+Page rot:\\s+90"))),
                 qPrintable(info));
        QVERIFY2(info.contains(QStringLiteral("Haus Berger")), qPrintable(info)); // title
        const QString fonts = pdftools::fonts(pdf);
        QVERIFY2(fonts.contains(QStringLiteral("Inter")), qPrintable(fonts));
        // In the font list the columns for embedded, subset and unicode are followed by an object
        // number. The pattern finds a "no" in the first of the three, which is a font that is not
        // embedded.
        QVERIFY2(!fonts.contains(
                     QRegularExpression(QStringLiteral(" no\\s+(yes|no)\\s+(yes|no)\\s+\\d"))),
                 qPrintable(fonts)); // every font embedded
    }

    // A shift across midnight counts from its start to the next day's end, less the break.
    void overnightShift_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("de") << "de"
                            << QStringList{"Mara Kovač",
                                           "22:00–06:00 · Pause 30 Min. · 7 Std. 30 Min.",
                                           "Gesamt: 7 Std. 30 Min."};
        QTest::newRow("en") << "en"
                            << QStringList{"22:00–06:00 · Break 30min · 7h 30min",
                                           "Total: 7h 30min"};
    }
    void overnightShift() {
        QFETCH(QString, language);
        QFETCH(QStringList, expected);
        // 22:00 to 06:00 is 480 minutes, less 30 of break: 450 minutes, or 7 h 30 min.
        const QList<WorkEntry> entries{
            entry(QDate(2026, 11, 3), {shift(QStringLiteral("Mara Kovač"), 22 * 60, 6 * 60, 30)},
                  QStringLiteral("Nachtarbeit"))};
        const QString text =
            pdftools::pageText(SiteReportPrinter().build(input(language, entries), a4()));
        for (const QString& item : expected)
            QVERIFY2(text.contains(item), qPrintable(item + "\n---\n" + text));
        // The row's total cell too.
        const LaidOutDocument laid =
            layOut(SiteReportPrinter().pages(input(language, entries), a4()));
        // value(0) gives an empty page when nothing was laid out, so the check below fails instead
        // of the index going out of range.
        const auto heading =
            placed(laid.pages.value(0), Texts::forLanguage(language).text("Total"));
        QVERIFY(heading);
        // Collects the cell under the heading: items with the same left edge and further down. A
        // narrow column may break the text over several lines, so the pieces are joined by blanks
        // before they are compared.
        QStringList cell;
        for (const PlacedItem& item : texts(laid.pages[0]))
            if (item.rect.left() == heading->rect.left() && item.rect.top() > heading->rect.top())
                cell << item.text;
        QCOMPARE(cell.join(' '), formatHoursMinutes(450, Texts::forLanguage(language)));
    }

    // The header shows the logo only when the company has one; the name stays either way.
    void logo_data() {
        QTest::addColumn<bool>("withLogo");
        QTest::newRow("no logo") << false;
        QTest::newRow("logo") << true;
    }
    void logo() {
        QFETCH(bool, withLogo);
        // The pages are laid out here before any PDF is built, so the print fonts are asked for
        // first.
        printFonts();
        const SiteReportInput in = input(QStringLiteral("de"), {}, withLogo);
        const LaidOutDocument laid = layOut(SiteReportPrinter().pages(in, a4()));
        QCOMPARE(laid.pages.size(), 1);
        int images = 0;
        for (const PlacedItem& item : laid.pages[0].items)
            if (item.kind == PlacedItem::Kind::Image) {
                ++images;
                // The hundredth of a point allows for rounding when the logo is scaled into its
                // box.
                QVERIFY(item.rect.width() <= 34.01 && item.rect.height() <= 34.01);
            }
        // Without a logo there must be no image item at all, not even an empty one.
        QCOMPARE(images, withLogo ? 1 : 0);
        const auto name = placed(laid.pages[0], QStringLiteral("Keller Bau GmbH"));
        QVERIFY(name);
        // Without a logo the name starts at the margin; with one, after the box and its space.
        QCOMPARE(name->rect.left(), withLogo ? 24.0 + 34 + 12 : 24.0);
        // The same input as a real PDF: the name must also be readable as text.
        QVERIFY(pdftools::pageText(SiteReportPrinter().build(in, a4()))
                    .contains(QStringLiteral("Keller Bau GmbH")));
    }

    // A long month runs over several landscape pages, each with the header, the table's
    // heading row and "{page} / {pages}".
    void longMonth() {
        // Three entries on each of the 30 days give 90 entries with two shifts each. The number in
        // the description keeps the ids of one day apart.
        QList<WorkEntry> entries;
        for (int day = 1; day <= 30; ++day)
            for (int n = 0; n < 3; ++n)
                entries << entry(QDate(2026, 11, day),
                                 {shift(QStringLiteral("Mara Kovač"), 7 * 60, 16 * 60, 30,
                                        QStringLiteral("Gerüst")),
                                  shift(QStringLiteral("Jonas Weber"), 8 * 60, 17 * 60, 45)},
                                 QStringLiteral("Wände spachteln %1").arg(n));
        const QByteArray pdf =
            SiteReportPrinter().build(input(QStringLiteral("de"), entries), a4());
        const int pages = pdftools::pageCount(pdf);
        // The exact count depends on the row heights, so only a lower bound is asked for; the page
        // footers below are compared with the real count.
        QVERIFY2(pages >= 3, qPrintable(QString::number(pages)));
        // Pages are counted from 1 here, while the laid-out pages are indexed from 0.
        for (int page = 1; page <= pages; ++page) {
            const QString text = pdftools::pageText(pdf, page);
            // The texts that must be repeated on every page, not just on the first.
            QVERIFY2(text.contains(QStringLiteral("Keller Bau GmbH")), qPrintable(text));
            QVERIFY2(text.contains(QStringLiteral("Arbeitsprotokoll")), qPrintable(text));
            QVERIFY2(text.contains(QStringLiteral("November 2026")), qPrintable(text));
            QVERIFY2(text.contains(QStringLiteral(
                         "Datum Tag Personen & Arbeitszeiten Gesamt Beschreibung der Arbeit")),
                     qPrintable(text));
            QVERIFY2(text.contains(pageOf(page, pages)), qPrintable(text));
            QVERIFY2(text.contains(QStringLiteral("Gedruckt am 16.12.2026")), qPrintable(text));
        }
        // 90 entries of 8 h 30 min + 8 h 15 min.
        QVERIFY(
            pdftools::pageText(pdf, pages).contains(QStringLiteral("Gesamt: 1507 Std. 30 Min.")));
    }

    // A custom column without a value prints an empty cell: the other values stay in their
    // own columns.
    void emptyCustomCell() {
        printFonts();
        const QList<CustomColumn> columns{
            column(QStringLiteral("c1"), QStringLiteral("Material"), 0),
            column(QStringLiteral("c2"), QStringLiteral("Wetter"), 1)};
        // Each entry fills only one of the two columns, and a different one. If an empty cell were
        // dropped, "Regen" would move left into the column "Material".
        const QList<WorkEntry> entries{
            entry(QDate(2026, 11, 2), {shift(QStringLiteral("Jonas"), 480, 960, 30)},
                  QStringLiteral("A"), {{QStringLiteral("c1"), QStringLiteral("Farbe")}}),
            entry(QDate(2026, 11, 3), {shift(QStringLiteral("Jonas"), 480, 960, 30)},
                  QStringLiteral("B"), {{QStringLiteral("c2"), QStringLiteral("Regen")}})};
        const SiteReportInput in = input(QStringLiteral("de"), entries, false, columns);
        const LaidOutDocument laid = layOut(SiteReportPrinter().pages(in, a4()));
        const auto material = placed(laid.pages[0], QStringLiteral("Material"));
        const auto weather = placed(laid.pages[0], QStringLiteral("Wetter"));
        const auto paint = placed(laid.pages[0], QStringLiteral("Farbe"));
        const auto rain = placed(laid.pages[0], QStringLiteral("Regen"));
        // All four texts must be found before their rectangles are read.
        QVERIFY(material && weather && paint && rain);
        // A value belongs to the column whose heading has the same left edge.
        QCOMPARE(paint->rect.left(), material->rect.left());
        QCOMPARE(rain->rect.left(), weather->rect.left());
        // The entry of 3 November stands below that of 2 November.
        QVERIFY(rain->rect.top() > paint->rect.top());
        // In the finished PDF the two headings stand side by side in the order of their sort
        // index.
        const QStringList lines = pdftools::pageLines(SiteReportPrinter().build(in, a4()));
        QVERIFY2(lines.join('\n').contains(QStringLiteral("Material Wetter")),
                 qPrintable(lines.join('\n')));
    }

    // The hours report: portrait, its header, a row per shift and the closing line.
    void employeeReport() {
        // The rows are filled by hand, so this tests the printing alone and not the choice of
        // shifts.
        EmployeeReportInput in;
        in.company = company(false);
        // The fields go by position: date, site id, site name, start, end, break, worked minutes
        // and description. The worked minutes are given, 480 less 30 of break.
        WorkedDay night{QDate(2026, 11, 3),
                        QStringLiteral("s1"),
                        QStringLiteral("Haus Berger"),
                        22 * 60,
                        6 * 60,
                        30,
                        450,
                        QStringLiteral("Nachtarbeit")};
        // 08:00 to 17:00 is 540 minutes, less 60 of break: 480. This row has no description.
        WorkedDay day{QDate(2026, 11, 2),
                      QStringLiteral("s2"),
                      QStringLiteral("Schule"),
                      8 * 60,
                      17 * 60,
                      60,
                      480,
                      QString()};
        in.rows = {night, day};
        in.fullName = QStringLiteral("Mara Kovač");
        in.texts = Texts::forLanguage(QStringLiteral("de"));
        in.locale = QStringLiteral("de_DE");
        in.periodLabel = QStringLiteral("November 2026");
        // Has to agree with the rows by hand: 450 + 480 = 930 minutes, printed as 15 Std. 30 Min.
        in.totalMinutes = 930;
        in.printedOn = QDate(2026, 12, 16);
        const QByteArray pdf = EmployeeReportPrinter().build(in, a4());
        QCOMPARE(pdftools::pageCount(pdf), 1);
        const QString info = pdftools::info(pdf);
        // Unlike the site report, this one keeps the portrait page it is given, without rotation.
        QVERIFY2(info.contains(QRegularExpression(
                     QStringLiteral("Page size:\\s+595 x 842 pts \\(A4\\)\\s+Page rot:\\s+0"))),
                 qPrintable(info));
        const QString text = pdftools::pageText(pdf);
        for (const QString& item :
             {QStringLiteral("Stundenbericht"), QStringLiteral("Mara Kovač"),
              QStringLiteral("November 2026"), QStringLiteral("Datum Tag Baustelle Stunden"),
              QStringLiteral("3.11.2026 Dienstag Haus Berger"),
              QStringLiteral("22:00–06:00 · Pause 30 Min. · 7 Std."),
              QStringLiteral("Gesamt: 15 Std. 30 Min. · 2 Tage")})
            QVERIFY2(text.contains(item), qPrintable(item + "\n---\n" + text));
        QVERIFY2(text.contains(pageOf(1, 1)), qPrintable(text));
    }

    // Slashes become hyphens, since they would otherwise separate folders. A name of only dots or
    // blanks leaves nothing usable, so the file is called "report.pdf".
    void fileNames_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("file");
        QTest::newRow("plain") << "Haus Berger"
                               << "Haus Berger.pdf";
        QTest::newRow("slashes") << "Haus Berger-11/3/2026"
                                 << "Haus Berger-11-3-2026.pdf";
        QTest::newRow("dots") << ".."
                              << "report.pdf";
        QTest::newRow("blank") << "  "
                               << "report.pdf";
    }
    void fileNames() {
        QFETCH(QString, name);
        QFETCH(QString, file);
        QCOMPARE(reportFileName(name), file);
    }
};

// Fonts and painting need a GUI application, so the main without one is not enough here.
QTEST_MAIN(TestSiteReport)
#include "tst_site_report.moc"
