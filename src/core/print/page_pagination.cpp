#include "core/print/page_pagination.h"

#include <algorithm>

namespace ostrelo {

namespace {

// Puts the body's slices on pages between `top` and `bottom`.
class Paginator {
public:
    Paginator(double top, double bottom, const QList<Slice>& headers)
        : m_top(top)
        , m_bottom(bottom)
        , m_headers(headers) {
        newPage();
    }

    void place(QList<Slice>& slices, const std::atomic_bool* cancel) {
        for (qsizetype i = 0; i < slices.size();) {
            if ((i & 255) == 0 && cancelled(cancel))
                return;
            // A group: this slice and every following one that keeps with its previous.
            qsizetype end = i + 1;
            double height = slices[i].height;
            while (end < slices.size() && slices[end].keepWithPrevious)
                height += slices[end++].height;
            const double fresh = m_bottom - m_top - headerHeight(slices[i]);
            if (!m_empty && m_y + height > m_bottom + 1e-6 && height <= fresh)
                startPageFor(slices[i]);
            for (qsizetype k = i; k < end; ++k)
                placeOne(slices[k]);
            i = end;
        }
    }

    QList<LaidOutPage> pages;

private:
    double headerHeight(const Slice& slice) const {
        return slice.table >= 0 && !slice.header ? m_headers[slice.table].height : 0;
    }

    void newPage() {
        pages << LaidOutPage{};
        m_y = m_top;
        m_empty = true;
    }

    // A new page; a table row that continues its table there gets the header first.
    void startPageFor(const Slice& slice) {
        newPage();
        if (slice.table >= 0 && !slice.header && m_headers[slice.table].height > 0)
            putCopy(m_headers[slice.table]);
    }

    void placeOne(Slice& slice) {
        if (slice.space && m_empty && pages.size() > 1)
            return; // no space at the top of a continued page
        const double fresh = m_bottom - m_top - headerHeight(slice);
        // A strip taller than a whole page (a table row with a very long text) starts where it
        // is and continues on the next pages, cut between its lines.
        if (slice.height > fresh + 1e-6 && !slice.space) {
            placeAcrossPages(slice);
            return;
        }
        if (!m_empty && m_y + slice.height > m_bottom + 1e-6)
            startPageFor(slice);
        if (slice.space && m_empty && pages.size() > 1)
            return;
        Slice moved = std::move(slice);
        put(moved);
    }

    void placeAcrossPages(Slice& slice) {
        Slice rest = std::move(slice);
        bool fresh = m_empty;
        for (;;) {
            if (rest.height <= m_bottom - m_y + 1e-6) {
                put(rest);
                return;
            }
            const double cut = cutWithin(rest, m_bottom - m_y);
            if (cut <= 1e-6) {
                // Nothing fits in what is left of this page: the next one. On a page just
                // begun (nothing but the table's heading fits) it goes as it is.
                if (fresh) {
                    put(rest);
                    return;
                }
                startPageFor(rest);
                fresh = true;
                continue;
            }
            Slice first = splitOff(rest, cut);
            put(first);
            startPageFor(rest);
            fresh = true;
        }
    }

    // The lowest place at or above `room` that cuts through no line of text and no image:
    // from `room` up, to the top of whatever it would cut through; 0 when that is nothing.
    static double cutWithin(const Slice& slice, double room) {
        double cut = room;
        for (bool moved = true; moved && cut > 1e-6;) {
            moved = false;
            for (const PlacedItem& item : slice.items)
                if (item.kind != PlacedItem::Kind::Fill && item.rect.top() < cut - 1e-6 &&
                    item.rect.bottom() > cut + 1e-6) {
                    cut = item.rect.top();
                    moved = true;
                }
        }
        return std::max(0.0, cut);
    }

    // The part of `slice` above `cut`; `slice` keeps the rest, moved up to its new top. Text
    // and images go with the part their top lies in; fills (rules, cell borders) are cut in
    // two.
    static Slice splitOff(Slice& slice, double cut) {
        Slice first = slice;
        first.items.clear();
        first.height = cut;
        QList<PlacedItem> rest;
        for (PlacedItem& item : slice.items) {
            if (item.kind == PlacedItem::Kind::Fill && item.rect.top() < cut &&
                item.rect.bottom() > cut) {
                PlacedItem lower = item;
                item.rect.setBottom(cut);
                lower.rect.setTop(cut);
                lower.rect.translate(0, -cut);
                first.items << std::move(item);
                rest << std::move(lower);
            } else if (item.rect.top() < cut - 1e-6) {
                first.items << std::move(item);
            } else {
                item.rect.translate(0, -cut);
                rest << std::move(item);
            }
        }
        slice.items = std::move(rest);
        slice.height -= cut;
        slice.keepWithPrevious = false;
        return first;
    }

    // Puts the slice's items on the current page (moving them out of a slice placed once).
    void put(Slice& slice) {
        QList<PlacedItem>& items = pages.last().items;
        for (PlacedItem& item : slice.items) {
            item.rect.translate(0, m_y);
            items << std::move(item);
        }
        m_y += slice.height;
        m_empty = false;
    }

    void putCopy(const Slice& slice) {
        Slice copy = slice;
        put(copy);
    }

    double m_top, m_bottom;
    const QList<Slice>& m_headers;
    double m_y = 0;
    bool m_empty = true;
};

} // namespace

QList<LaidOutPage> paginate(QList<Slice>& slices, double top, double bottom,
                            const QList<Slice>& headers, const std::atomic_bool* cancel) {
    Paginator paginator(top, bottom, headers);
    paginator.place(slices, cancel);
    return std::move(paginator.pages);
}

} // namespace ostrelo
