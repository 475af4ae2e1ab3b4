#pragma once

#include "core/print/page_layout.h"

#include <QList>
#include <atomic>

namespace ostrelo {

// An unbreakable strip of the body: what lies between two places where a page may end.
// Items are placed relative to the strip's top; x is already the page's.
struct Slice {
    double height = 0;
    QList<PlacedItem> items;
    bool keepWithPrevious = false;
    bool space = false;  // left out at the top of a page
    int table = -1;      // the table this strip belongs to
    bool header = false; // the table's header row
};

inline bool cancelled(const std::atomic_bool* cancel) {
    return cancel && cancel->load(std::memory_order_relaxed);
}

// Puts the body's slices on pages between `top` and `bottom` (a table row that continues its
// table on a new page gets that table's header, `headers` by table, first); the slices are
// moved out. Nothing when cancelled.
QList<LaidOutPage> paginate(QList<Slice>& slices, double top, double bottom,
                            const QList<Slice>& headers, const std::atomic_bool* cancel);

} // namespace ostrelo
