/*
 * Paints laid-out pages with QPainter, on a paged device or into a PDF held in memory. writePdf
 * sets up a writer with the document's page size and no margins and passes it to paintPages, which
 * works out the scale from points to device units and calls paintPage for each page. Cancellation
 * is looked at between pages, so a page once begun is finished.
 */
#include "core/print/page_painter.h"

#include "core/print/print_fonts.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>

namespace ostrelo {

// Items are painted in list order, later ones over earlier ones. The painter's state is saved and
// restored, so scale, font and pen don't leak into the next page.
void paintPage(QPainter& painter, const LaidOutPage& page, int number, int count, double scale) {
    painter.save();
    painter.scale(scale, scale);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QPaintDevice* device = painter.device();
    // Consecutive texts mostly share their look: the font is made again only when it changes.
    std::optional<TextStyle> fontStyle;
    const auto sameFont = [](const TextStyle& a, const TextStyle& b) {
        return a.size == b.size && a.bold == b.bold && a.weight == b.weight &&
               a.letterSpacing == b.letterSpacing;
    };
    for (const PlacedItem& item : page.items) {
        switch (item.kind) {
        case PlacedItem::Kind::Fill:
            painter.fillRect(item.rect, item.color);
            break;
        case PlacedItem::Kind::Image:
            painter.drawImage(item.rect, item.image);
            break;
        case PlacedItem::Kind::Text: {
            // A copy, since the layout is const and can be painted again with other numbers.
            QString text = item.text;
            if (item.pageNumbers)
                text.replace(QLatin1String("{pages}"), QString::number(count))
                    .replace(QLatin1String("{page}"), QString::number(number));
            // `fontStyle` starts empty, so the first text sets the font whatever the painter held
            // before.
            if (!fontStyle || !sameFont(*fontStyle, item.style)) {
                painter.setFont(printFont(item.style, device));
                fontStyle = item.style;
            }
            // Colour isn't part of sameFont, so the pen is checked apart from the font.
            if (painter.pen().color() != item.style.color)
                painter.setPen(item.style.color);
            painter.drawText(QPointF(item.rect.left(), item.rect.top() + item.baseline), text);
            break;
        }
        }
    }
    painter.restore();
}

bool paintPages(QPagedPaintDevice& device, const LaidOutDocument& document,
                const RenderControl& control) {
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    // The device's units per point: its resolution over the 72 points of an inch.
    const double unitsPerPoint = device.logicalDpiX() / 72.0;
    const int count = int(document.pages.size());
    for (int i = 0; i < count; ++i) {
        if (control.cancelled()) {
            painter.end();
            return false;
        }
        // Beginning the painter already opened the first page; a new one here would leave it
        // blank.
        if (i > 0)
            device.newPage();
        paintPage(painter, document.pages[i], i + 1, count, unitsPerPoint);
        if (control.onPage)
            control.onPage(i + 1, count);
    }
    painter.end();
    // A cancel set during the last page still counts, though every page was painted.
    return !control.cancelled();
}

std::optional<QByteArray> writePdf(const LaidOutDocument& document, const RenderControl& control,
                                   PdfKind kind) {
    QByteArray bytes;
    {
        // The inner scope ends the writer and the buffer before `bytes` is returned.
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setTitle(document.title);
        writer.setCreator(QStringLiteral("Ostrelo"));
        if (kind == PdfKind::ArchivalA1b)
            writer.setPdfVersion(QPagedPaintDevice::PdfVersion_A1b);
        // At 1200 units per inch a point is 1200 / 72, about 16.7 units.
        writer.setResolution(1200);
        const QSizeF size = document.pageSize;
        // QPageSize gets the upright size and the orientation turns it: 842 by 595 is passed as
        // 595 by 842 with Landscape. Margins are zero because the items' places already include
        // them.
        const bool landscape = size.width() > size.height();
        writer.setPageLayout(
            QPageLayout(QPageSize(landscape ? size.transposed() : size, QPageSize::Point),
                        landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF()));
        if (!paintPages(writer, document, control))
            return std::nullopt;
    }
    return bytes;
}

QPageLayout withMargins(const QPageLayout& format, const QMarginsF& margins) {
    QPageLayout layout = format;
    // Must come before setMargins, which reads its numbers in the layout's current units.
    layout.setUnits(QPageLayout::Point);
    // Cleared first, because margins below the format's minimum could otherwise be refused.
    layout.setMinimumMargins(QMarginsF());
    layout.setMargins(margins);
    return layout;
}

} // namespace ostrelo
