// A printed business document of 15,000 lines (about 600 A4 pages of 25 lines) through DocumentPdf
// and the page-layout engine: composition, layout (wrapping, pagination, repeated table headers,
// footer band) and painting into a PDF. Beside it, in the same run, the floor: the same
// cells drawn with bare QPdfWriter/QPainter calls at precomputed places, with the same
// fonts, without any layout (one text per cell, a new page every 25 lines).
#include "core/print/page_layout.h"
#include "core/print/page_painter.h"
#include "core/print/print_fonts.h"
#include "core/utils/formatting.h"
#include "features/documents/domain/document_pdf.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <benchmark/benchmark.h>

using namespace ostrelo;

namespace {

constexpr int lineCount = 15000;

DocumentPdf longDocument() {
    BusinessDocument document;
    document.title = QStringLiteral("Rechnung RE-2026-500");
    for (int i = 1; i <= lineCount; ++i) {
        DocumentLine line;
        line.description = QStringLiteral("Wand %1 spachteln und streichen").arg(i);
        line.quantity = i % 200 + 1;
        line.unit = QStringLiteral("m²");
        line.unitPrice = 18.5;
        line.vatRate = 20;
        line.amount = line.quantity * line.unitPrice;
        document.lines << line;
    }
    document.totals << DocumentTotal{QStringLiteral("Gesamt"), 1.0, true};
    Company company;
    company.name = QStringLiteral("Keller Bau GmbH");
    company.street = QStringLiteral("Werkstraße 7");
    company.iban = QStringLiteral("DE12 6045 0050 0000 1234 56");
    return documentPdf(document, company, std::nullopt, QStringLiteral("de"),
                       QStringLiteral("rechnung.pdf"));
}

void documentPdf500Pages(benchmark::State& state) {
    const DocumentPdf pdf = longDocument();
    qsizetype bytes = 0;
    int pages = 0;
    for (auto _ : state) {
        const LaidOutDocument laidOut = layOut(pdf.pages(a4Format()));
        pages = int(laidOut.pages.size());
        bytes = writePdf(laidOut).value_or(QByteArray()).size();
    }
    state.counters["pages"] = pages;
    state.counters["bytes"] = double(bytes);
}

// The layout alone (measuring, wrapping, pagination): the part of the document's time that
// the floor does not have.
void documentLayout500Pages(benchmark::State& state) {
    const DocumentPdf pdf = longDocument();
    for (auto _ : state)
        benchmark::DoNotOptimize(layOut(pdf.pages(a4Format())).pages.size());
}

// The same cells, formatted the same way, drawn where a table would put them.
void floorBareQPdfWriter(benchmark::State& state) {
    const DocumentPdf pdf = longDocument();
    const QList<double> columns = {52, 80, 330, 400, 460, 500};
    qsizetype bytes = 0;
    for (auto _ : state) {
        QByteArray out;
        QBuffer buffer(&out);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setResolution(1200);
        writer.setPageLayout(a4Format());
        writer.setPageMargins(QMarginsF());
        QPainter painter(&writer);
        painter.scale(1200 / 72.0, 1200 / 72.0);
        const QFont regular = printFont(TextStyle{}, &writer);
        const QFont bold = printFont(TextStyle{}.withBold(), &writer);
        for (int i = 0; i < lineCount; ++i) {
            if (i > 0 && i % 25 == 0)
                writer.newPage();
            if (i % 25 == 0) {
                painter.setFont(bold);
                painter.drawText(QPointF(52, 60), pdf.columns.description);
                painter.setFont(regular);
                painter.drawText(QPointF(52, 800), pdf.company.name);
            }
            const DocumentLine& line = pdf.document.lines[i];
            const double y = 90 + (i % 25) * 27;
            painter.drawText(QPointF(columns[0], y), QString::number(i + 1));
            painter.drawText(QPointF(columns[1], y), line.description);
            painter.drawText(QPointF(columns[2], y),
                             pdf.number(line.quantity) + QStringLiteral(" m²"));
            painter.drawText(QPointF(columns[3], y), pdf.money(line.unitPrice));
            painter.drawText(QPointF(columns[4], y),
                             pdf.number(*line.vatRate) + QStringLiteral(" %"));
            painter.drawText(QPointF(columns[5], y), pdf.money(line.amount));
            painter.fillRect(QRectF(52, y + 8, 491, 1), QColor(0xDD, 0xE3, 0xEC));
        }
        painter.end();
        bytes = out.size();
    }
    state.counters["pages"] = lineCount / 25;
    state.counters["bytes"] = double(bytes);
}

} // namespace

BENCHMARK(documentPdf500Pages)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(documentLayout500Pages)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(floorBareQPdfWriter)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    loadFormattingData();
    printFonts();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
