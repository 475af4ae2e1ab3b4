// The site report of one month with 1,000 entries of 3 shifts each through SiteReportPrinter
// and the page-layout engine: composition, layout (wrapping of the people's cells, grid
// table, repeated headings, header and footer bands) and painting into a landscape PDF.
// Beside it, in the same run, the floor: the same cell texts drawn with bare
// QPdfWriter/QPainter calls at precomputed places, with the same fonts, without any layout
// (one text per line, a new page every 4 entries, as in the report).
#include "core/print/page_layout.h"
#include "core/print/page_painter.h"
#include "core/print/print_fonts.h"
#include "core/utils/formatting.h"
#include "features/reports/domain/report_page.h"
#include "features/reports/domain/site_report.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <benchmark/benchmark.h>

using namespace ostrelo;

namespace {

// With four entries to a floor page this makes 250 pages, the total that the floor's footer prints
// as fixed text.
constexpr int entryCount = 1000;
constexpr int entriesPerFloorPage = 4; // as many as the report fits on a page

// Builds the same input on each call, with no random values, so both benchmarks work on equal
// texts.
SiteReportInput busyMonth() {
    SiteReportInput input;
    input.company.name = QStringLiteral("Keller Bau GmbH");
    input.texts = Texts::forLanguage(QStringLiteral("de"));
    input.language = QStringLiteral("de");
    input.site =
        Site{QStringLiteral("s1"), QStringLiteral("Wohnanlage Mariahilfer Straße"), 2026, 11};
    CustomColumn material;
    material.id = QStringLiteral("c1");
    material.label = QStringLiteral("Material");
    input.columns << material;
    const QStringList names{QStringLiteral("Mara Kovač"), QStringLiteral("Jonas Weber"),
                            QStringLiteral("Arben Hoxha")};
    for (int i = 0; i < entryCount; ++i) {
        WorkEntry entry;
        entry.id = QString::number(i);
        entry.siteId = QStringLiteral("s1");
        // The remainder keeps the day within November's 30 days: entry 29 falls on the 30th and
        // entry 30 on the 1st again. The rows are therefore not in date order; days 1 to 10 get 34
        // entries, the others 33.
        entry.date = QDate(2026, 11, 1 + i % 30);
        entry.description =
            QStringLiteral("Wände im Stiegenhaus %1 spachteln, schleifen und zweifach streichen")
                .arg(i);
        // The key must equal the id of the column added above, as the floor also looks the value
        // up by it.
        entry.customValues.insert(QStringLiteral("c1"), QStringLiteral("Dispersion weiß"));
        for (int s = 0; s < 3; ++s) {
            WorkerShift shift;
            // Entry 12 gets the shift ids 120, 121 and 122; they stay unique because the shift
            // index has a single digit.
            shift.id = entry.id + QString::number(s);
            shift.workerName = names[s];
            // The three shifts run 420 to 960, 450 to 975 and 480 to 990 minutes after midnight,
            // which leaves 510, 495 and 480 minutes after the break.
            shift.startMinutes = 7 * 60 + s * 30;
            shift.endMinutes = 16 * 60 + s * 15;
            shift.breakMinutes = 30;
            shift.note = s == 0 ? QStringLiteral("Gerüst auf- und abgebaut") : QString();
            entry.shifts << shift;
        }
        input.entries << entry;
    }
    return input;
}

QPageLayout a4() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(),
                       QPageLayout::Point);
}

// The input is built before the loop, so the time covers composing the pages, laying them out and
// writing the PDF. The counters hold the values of the last pass.
void siteReport1000Entries(benchmark::State& state) {
    const SiteReportInput input = busyMonth();
    const SiteReportPrinter printer;
    qsizetype bytes = 0;
    int pages = 0;
    for (auto _ : state) {
        const LaidOutDocument laidOut = layOut(printer.pages(input, a4()));
        pages = int(laidOut.pages.size());
        // A failed write counts as 0 bytes and does not stop the run, so a zero in the counter
        // means that no PDF came out.
        bytes = writePdf(laidOut).value_or(QByteArray()).size();
    }
    state.counters["pages"] = pages;
    state.counters["bytes"] = double(bytes);
}

// The same texts, formatted the same way, drawn line by line where a table would put them.
void floorBareQPdfWriter(benchmark::State& state) {
    const SiteReportInput input = busyMonth();
    const Texts& texts = input.texts;
    // Left edges in points for day, weekday, people, hours, description and custom value.
    const QList<double> columns = {28, 62, 124, 430, 486, 720};
    qsizetype bytes = 0;
    int pages = 0;
    for (auto _ : state) {
        // The bytes are declared before the buffer, writer and painter that write into them, so
        // they are destroyed last.
        QByteArray out;
        QBuffer buffer(&out);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setResolution(1200);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                         QMarginsF(), QPageLayout::Point));
        QPainter painter(&writer);
        // Turns device units at 1200 per inch into points, so all places below are in points: x =
        // 24 lands on device unit 400.
        painter.scale(1200 / 72.0, 1200 / 72.0);
        const QFont regular = printFont(TextStyle{}.withSize(9), &writer);
        const QFont bold = printFont(TextStyle{}.withSize(9).withBold(), &writer);
        pages = 0;
        double y = 0;
        for (int i = 0; i < input.entries.size(); ++i) {
            // Entry 0 only draws the page furniture, as the writer already starts with an open
            // page; entries 4, 8 and so on start a new one. This branch also sets y before its
            // first use.
            if (i % entriesPerFloorPage == 0) {
                if (i > 0)
                    writer.newPage();
                ++pages;
                painter.setFont(bold);
                painter.drawText(QPointF(24, 40), input.company.name);
                painter.drawText(QPointF(24, 90), texts.text("Date"));
                painter.drawText(QPointF(600, 40), input.site.name);
                // Back to the regular font before the footer, since the entries that follow rely
                // on it too.
                painter.setFont(regular);
                painter.drawText(QPointF(24, 580), QStringLiteral("Gedruckt am 16.12.2026"));
                // The total is written out and not computed, so it has to change along with
                // entryCount or entriesPerFloorPage.
                painter.drawText(QPointF(780, 580), QStringLiteral("%1 / 250").arg(pages));
                y = 110;
            }
            const WorkEntry& entry = input.entries[i];
            painter.drawText(QPointF(columns[0], y), QString::number(entry.date.day()));
            painter.drawText(QPointF(columns[1], y), weekdayNameFor(input.language, entry.date));
            painter.drawText(QPointF(columns[3], y),
                             formatHoursMinutes(entry.totalMinutes(), texts));
            painter.drawText(QPointF(columns[4], y), entry.description);
            painter.drawText(QPointF(columns[5], y),
                             entry.customValues.value(QStringLiteral("c1")));
            double line = y;
            for (const WorkerShift& shift : entry.shifts) {
                painter.drawText(QPointF(columns[2], line), shift.workerName);
                painter.drawText(QPointF(columns[2], line + 11),
                                 reportShiftText(shift.startMinutes, shift.endMinutes,
                                                 shift.breakMinutes, shift.minutes(), texts));
                line += 22;
                if (!shift.note.isEmpty()) {
                    painter.drawText(QPointF(columns[2], line), shift.note);
                    line += 11;
                }
                line += 11;
            }
            y = line;
            // The rule lies in the gap after the last shift, 8 points above the next entry's
            // baseline.
            painter.fillRect(QRectF(24, y - 8, 794, 0.6), Qt::black);
        }
        // Ending the painter completes the PDF, so the size is read only afterwards.
        painter.end();
        bytes = out.size();
    }
    state.counters["pages"] = pages;
    state.counters["bytes"] = double(bytes);
}

} // namespace

BENCHMARK(siteReport1000Entries)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(floorBareQPdfWriter)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    // Runs after the application object exists, which Qt needs for fonts, and before the
    // benchmarks, so that this loading stays out of the measured time.
    loadFormattingData();
    printFonts();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
