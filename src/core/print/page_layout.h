#pragma once

#include "core/print/page_blocks.h"

#include <QList>
#include <QRectF>
#include <atomic>

namespace ostrelo {

// One thing to paint, placed on its page in the page's units (the origin is the page's
// top-left corner, margins included).
struct PlacedItem {
    enum class Kind { Text, Fill, Image };
    Kind kind = Kind::Fill;
    QRectF rect;
    QString text; // one line, already wrapped (or elided)
    TextStyle style;
    double baseline = 0; // of the text, from rect's top
    QColor color;        // of a fill
    QImage image;
    bool pageNumbers = false; // holds "{page}" or "{pages}"
};

} // namespace ostrelo

// Every member moves by its bytes alone, so that long lists of items grow without copying.
Q_DECLARE_TYPEINFO(ostrelo::PlacedItem, Q_RELOCATABLE_TYPE);

namespace ostrelo {

struct LaidOutPage {
    QList<PlacedItem> items;
};

struct LaidOutDocument {
    QString title;
    QSizeF pageSize;
    QList<LaidOutPage> pages;
};

// Lays the document out on pages: measures every text (the same way for every paint target,
// so a layout paints alike on paper, in a PDF and on a screen), breaks the body into pages,
// repeats table headers and places the bands. Returns no pages when `cancel` is set meanwhile.
LaidOutDocument layOut(const PageDocument& document, const std::atomic_bool* cancel = nullptr);

} // namespace ostrelo
