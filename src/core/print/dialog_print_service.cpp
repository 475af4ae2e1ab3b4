/*
 * Prints composed pages or a finished PDF through the system print dialog. Both entry points first
 * run the dialog, which blocks until the user decides, and return null without creating a job if
 * no printer results. Otherwise they start a render job with two steps, one that supplies a page
 * document and one that paints, and return it while the work goes on. The paint step shares
 * ownership of the printer, which thus outlives the call that chose it.
 */
#include "core/print/dialog_print_service.h"

#include "core/observers/logging.h"
#include "core/print/render_job.h"

#include <QApplication>
#include <QBuffer>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfDocumentRenderOptions>
#include <QPrintDialog>
#include <QPrinter>
#include <algorithm>
#include <memory>

namespace ostrelo {

namespace {

// The printer the user chose in the print dialog (A4 first), printing on the whole sheet;
// null when he declined or there is no dialog to show.
std::shared_ptr<QPrinter> chosenPrinter(const QString& documentName) {
    // QPrintDialog is a widget, and Qt aborts the program when a widget is created without a
    // QApplication; a QGuiApplication is not enough.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        qCWarning(lcDev) << "the print dialog needs a QApplication";
        return nullptr;
    }
    auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    printer->setDocName(documentName);
    printer->setPageSize(QPageSize(QPageSize::A4));
    QPrintDialog dialog(printer.get());
    dialog.setWindowTitle(documentName);
    if (dialog.exec() != QDialog::Accepted)
        return nullptr;
    // The layout covers the whole sheet, margins included.
    printer->setFullPage(true);
    return printer;
}

} // namespace

RenderJob* DialogPrintService::print(const QString& documentName, PageComposer compose,
                                     QObject* parent) {
    const std::shared_ptr<QPrinter> printer = chosenPrinter(documentName);
    if (!printer)
        return nullptr;
    // Read after the dialog and after setFullPage, so the composer receives the paper the user
    // chose, in full-page mode. It is a copy: the orientation set on the printer later does not
    // alter it.
    const QPageLayout format = printer->pageLayout();
    auto* job = new RenderJob(parent);
    job->start([compose = std::move(compose), format] { return compose(format); },
               [printer](const LaidOutDocument& document,
                         const RenderControl& control) -> std::optional<QByteArray> {
                   // A document that turns the page (a landscape report) turns the paper too.
                   const QSizeF size = document.pageSize;
                   // Set before painting starts, as the page layout has to be settled before the
                   // first page begins. A square page counts as portrait.
                   printer->setPageOrientation(size.width() > size.height()
                                                   ? QPageLayout::Landscape
                                                   : QPageLayout::Portrait);
                   if (!paintPages(*printer, document, control))
                       return std::nullopt;
                   // The output has gone to the printer, so a finished print returns an empty
                   // array; nullopt is kept for a print that stopped early.
                   return QByteArray();
               });
    return job;
}

RenderJob* DialogPrintService::printPdf(const QString& documentName, QByteArray pdf,
                                        QObject* parent) {
    const std::shared_ptr<QPrinter> printer = chosenPrinter(documentName);
    if (!printer)
        return nullptr;
    const QSizeF size = printer->pageLayout().fullRect(QPageLayout::Point).size();
    auto* job = new RenderJob(parent);
    // The job needs a page document, but the PDF is already laid out. This one carries only the
    // paper size in points and no blocks, and the paint step ignores it.
    job->start([size] { return PageDocument{QString(), size, {}, {}, {}, {}}; },
               [printer, pdf](const LaidOutDocument&,
                              const RenderControl& control) -> std::optional<QByteArray> {
                   QBuffer buffer;
                   // The buffer is declared before the document that reads from it, so it is
                   // destroyed after it.
                   buffer.setData(pdf);
                   buffer.open(QIODevice::ReadOnly);
                   QPdfDocument document;
                   document.load(&buffer);
                   if (document.status() != QPdfDocument::Status::Ready)
                       throw std::runtime_error("the kept PDF cannot be read");
                   QPainter painter;
                   for (int page = 0; page < document.pageCount(); ++page) {
                       if (control.cancelled())
                           return std::nullopt;
                       // painter.begin() opens the first page itself, so newPage() is needed only
                       // from the second page on; calling it for page 0 would be too early. A PDF
                       // without pages never reaches begin() and prints nothing.
                       if (page > 0 && !printer->newPage())
                           throw std::runtime_error("the printer stopped");
                       if (page == 0 && !painter.begin(printer.get()))
                           throw std::runtime_error("the printer cannot be used");
                       // Drawn in bands, so that a page at the printer's resolution (an A4
                       // page at 1200 dpi is half a gigabyte as one image) takes a few
                       // megabytes at a time.
                       const QRect target = painter.viewport();
                       constexpr int bandRows = 256;
                       for (int top = 0; top < target.height(); top += bandRows) {
                           // Checked for every band as well as every page, so a cancel takes
                           // effect within a large page.
                           if (control.cancelled())
                               return std::nullopt;
                           // The last band takes only the rows that remain. For a height of 700
                           // the bands start at 0, 256 and 512 and are 256, 256 and 188 rows high.
                           const QRect band(0, top, target.width(),
                                            std::min(bandRows, target.height() - top));
                           QPdfDocumentRenderOptions options;
                           // The scaled size is that of the whole page, not of the band, so all
                           // bands share one scale and meet without a seam; the clip rectangle
                           // then picks the rows to render.
                           options.setScaledSize(target.size());
                           options.setScaledClipRect(band);
                           const QImage image = document.render(page, band.size(), options);
                           painter.drawImage(target.topLeft() + band.topLeft(), image);
                       }
                   }
                   return QByteArray();
               });
    return job;
}

} // namespace ostrelo
