#pragma once

#include "core/print/page_layout.h"

#include <QByteArray>
#include <QPageLayout>
#include <atomic>
#include <functional>
#include <optional>

class QPainter;
class QPagedPaintDevice;

namespace ostrelo {

// Paints one laid-out page; `scale` is the painter's device units per page unit. "{page}"
// and "{pages}" in band texts become the page's number and the number of pages.
void paintPage(QPainter& painter, const LaidOutPage& page, int number, int count, double scale);

// How long work reports and stops: `onPage` after each painted page (pages done, pages in
// all), from the thread that paints; the work stops as soon as `cancel` is set.
struct RenderControl {
    std::function<void(int done, int total)> onPage;
    const std::atomic_bool* cancel = nullptr;
    bool cancelled() const { return cancel && cancel->load(std::memory_order_relaxed); }
};

// Paints every page on a paged device (a printer, a PDF writer) whose painter starts at the
// paper's top-left corner; false when cancelled.
bool paintPages(QPagedPaintDevice& device, const LaidOutDocument& document,
                const RenderControl& control = {});

// What kind of PDF is written: a plain one, or PDF/A-1b for archiving (with its XMP
// metadata and an sRGB output intent), the base of PDF/A-3 documents with files inside.
enum class PdfKind { Plain, ArchivalA1b };

// The pages as a PDF whose pages have the layout's page size (points) and its title; nothing
// when cancelled. Fonts are embedded as subsets with their text mapping, so the text can be
// selected and searched.
std::optional<QByteArray> writePdf(const LaidOutDocument& document,
                                   const RenderControl& control = {},
                                   PdfKind kind = PdfKind::Plain);

// The page format `format` with other margins (points).
QPageLayout withMargins(const QPageLayout& format, const QMarginsF& margins);

} // namespace ostrelo
