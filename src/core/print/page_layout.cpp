/*
 * Turns a document of nested blocks into pages of placed items. Flattener walks the blocks depth
 * first and gives each one as a list of horizontal slices whose items are placed from the slice's
 * own top; text is measured through Measures and wrapped on the way. Then layOut stacks the header
 * and footer into plain item lists, and either stacks the body on one growing sheet or hands its
 * slices to paginate. A slice's table number is an index into `headers`, so the body's slices and
 * that list must come from the same Flattener.
 */
#include "core/print/page_layout.h"

#include "core/print/page_pagination.h"
#include "core/print/print_fonts.h"

#include <QFontMetricsF>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace ostrelo {

namespace {

// The font of a look and its measures, made once per look and layout.
struct Measure {
    QFont font;
    QFontMetricsF metrics;
};

// A cache searched from the front. Styles that differ only in colour, alignment or line height
// share an entry, so printFont must not depend on anything but the fields that sameFont compares.
class Measures {
public:
    const Measure& of(const TextStyle& style) {
        for (const auto& [key, measure] : m_known)
            if (sameFont(key, style))
                return *measure;
        const QFont font = printFont(style);
        // Measured against the same device that wrap gives its QTextLayout, so that both agree on
        // how wide a text is.
        m_known.push_back({style, std::make_unique<Measure>(
                                      Measure{font, QFontMetricsF(font, &measuringDevice())})});
        return *m_known.back().second;
    }

private:
    // paintPage compares the same four fields. A new style field that changes the font has to be
    // added in both places, or texts would be measured or painted with another look's font.
    static bool sameFont(const TextStyle& a, const TextStyle& b) {
        return a.size == b.size && a.bold == b.bold && a.weight == b.weight &&
               a.letterSpacing == b.letterSpacing;
    }

    // Held by pointer because `of` hands out references: the vector may move its elements when it
    // grows, but the measures stay where they are.
    std::vector<std::pair<TextStyle, std::unique_ptr<Measure>>> m_known;
};

// A line of text and its advance.
struct Line {
    QString text;
    // Kept with the text so that alignment needs no second measuring.
    double advance = 0;
};

// The lines of a text at `width`: each paragraph wrapped at word boundaries (a word longer
// than the width is broken), or the whole text on one line with an ellipsis.
QList<Line> wrap(const QString& text, const Measure& measure, double width, bool singleLine) {
    const QFontMetricsF& metrics = measure.metrics;
    if (singleLine) {
        QString flat = text;
        // Line breaks become spaces before measuring, so the whole text is counted as the one line
        // it will be.
        flat.replace(QLatin1Char('\n'), QLatin1Char(' '));
        const double advance = metrics.horizontalAdvance(flat);
        if (advance <= width)
            return {Line{flat, advance}};
        // The shortened text is measured anew, since it usually ends a little before `width` and
        // right or centred alignment needs its real advance.
        flat = metrics.elidedText(flat, Qt::ElideRight, width);
        return {Line{flat, metrics.horizontalAdvance(flat)}};
    }
    // An empty text passes here too and gives one empty line, not none, so it still takes a line's
    // height. A text that is too wide falls through and is split into a single paragraph below.
    if (!text.contains(QLatin1Char('\n'))) {
        // Most texts (a table's cells) fit on one line: measured once.
        const double advance = metrics.horizontalAdvance(text);
        if (advance <= width)
            return {Line{text, advance}};
    }
    QList<Line> lines;
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        // Two line breaks in a row give an empty paragraph, which stays in the list as a blank
        // line of advance 0.
        const double advance = paragraph.isEmpty() ? 0 : metrics.horizontalAdvance(paragraph);
        if (advance <= width) {
            lines << Line{paragraph, advance};
            continue;
        }
        QTextLayout layout(paragraph, measure.font, const_cast<QPaintDevice*>(&measuringDevice()));
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            // The width decides which characters the line takes, so it must be set before the
            // start and length are read and before the next line is created.
            line.setLineWidth(width);
            const QString part = paragraph.mid(line.textStart(), line.textLength());
            qsizetype end = part.size();
            // Spaces at the break are dropped; otherwise a right-aligned line would end short of
            // the edge and a centred one would sit too far left.
            while (end > 0 && part.at(end - 1).isSpace())
                --end;
            const QString shown = part.left(end);
            lines << Line{shown, metrics.horizontalAdvance(shown)};
        }
        layout.endLayout();
    }
    return lines;
}

// Lays the text out in lines at x with the given width; `onLine(item, height)` gets each
// line's text placed at the line's top (no item for an empty line).
template <typename OnLine>
void textLines(const QString& text, const TextStyle& style, const Measure& measure, double x,
               double width, OnLine&& onLine) {
    const QFontMetricsF& metrics = measure.metrics;
    // The style's line height is a factor of its size: size 10 with 1.4 gives 14. Zero or less
    // means the font's own spacing.
    const double lineHeight =
        style.lineHeight > 0 ? style.size * style.lineHeight : metrics.lineSpacing();
    // The room beyond ascent and descent is split evenly above and below. With line height 14,
    // ascent 9 and descent 3 the baseline lies at 9 + (14 - 12) / 2 = 10.
    const double baseline =
        metrics.ascent() + (lineHeight - metrics.ascent() - metrics.descent()) / 2;
    // Capitals are made before wrapping because they have other widths than the letters they
    // replace.
    const QString shown = style.capitals ? text.toUpper() : text;
    for (Line& line : wrap(shown, measure, width, style.singleLine)) {
        if (line.text.isEmpty()) {
            // Callers must check for null, but still count the height, or blank lines would
            // collapse.
            onLine(nullptr, lineHeight);
            continue;
        }
        // With x 20, width 100 and an advance of 40 the text starts at 20 on the left, at 80 on
        // the right and at 50 when centred.
        double left = x;
        if (style.align & Qt::AlignRight)
            left = x + width - line.advance;
        else if (style.align & Qt::AlignHCenter)
            left = x + (width - line.advance) / 2;
        PlacedItem item;
        item.kind = PlacedItem::Kind::Text;
        item.rect = QRectF(left, 0, line.advance, lineHeight);
        // The open "{page" matches both "{page}" and "{pages}". It is looked for before the text
        // is moved out on the next line.
        item.pageNumbers = line.text.contains(QLatin1String("{page"));
        item.text = std::move(line.text);
        item.style = style;
        item.baseline = baseline;
        onLine(&item, lineHeight);
    }
}

// The text as one slice per line, at x with the given width.
QList<Slice> textSlices(const QString& text, const TextStyle& style, const Measure& measure,
                        double x, double width) {
    // One slice per line lets a page end between any two lines, unless the block's keep marks
    // forbid it.
    QList<Slice> slices;
    textLines(text, style, measure, x, width, [&](PlacedItem* item, double height) {
        Slice& slice = slices.emplace_back();
        slice.height = height;
        if (item)
            slice.items << std::move(*item);
    });
    return slices;
}

// The text's lines added to `items` from `top` down; returns the height they take.
double textInto(QList<PlacedItem>& items, double top, const QString& text, const TextStyle& style,
                const Measure& measure, double x, double width) {
    double y = top;
    textLines(text, style, measure, x, width, [&](PlacedItem* item, double height) {
        if (item) {
            // The item comes placed from its line's top, so it is shifted by the height of the
            // lines already added.
            item->rect.translate(0, y);
            items << std::move(*item);
        }
        y += height;
    });
    return y - top;
}

Slice fillSlice(double x, double width, double height, const QColor& color) {
    Slice slice;
    slice.height = height;
    PlacedItem item;
    item.kind = PlacedItem::Kind::Fill;
    item.rect = QRectF(x, 0, width, height);
    item.color = color;
    slice.items << item;
    return slice;
}

// Stacks slices into one list of items starting at `top` (their items are moved); returns
// the height they take.
double stackInto(QList<Slice>&& slices, QList<PlacedItem>& items, double top) {
    // Only items and heights survive: the slices' space, keep and table marks are dropped, so the
    // result can no longer be paged slice by slice.
    double y = top;
    for (Slice& slice : slices) {
        for (PlacedItem& item : slice.items) {
            item.rect.translate(0, y);
            items << std::move(item);
        }
        y += slice.height;
    }
    return y - top;
}

// The text widths of a table's columns: fixed ones as given, the rest shared by parts. In a
// grid every cell (border to border) adds the column gap as padding around its text.
QList<double> tableColumnWidths(const TableSpec& table, double width) {
    // Three columns with gap 10, one fixed at 50 and two with 1 and 2 parts, at width 190: two
    // gaps and the fixed column take 70, and the other 120 is shared as 40 and 80. In a grid there
    // are three gaps, which leaves 110.
    const qsizetype n = table.columns.size();
    const bool grid = table.grid > 0;
    double fixed = table.columnGap * (grid ? double(n) : double(std::max<qsizetype>(0, n - 1)));
    double parts = 0;
    for (const auto& column : table.columns) {
        if (column.width > 0)
            fixed += column.width;
        else
            parts += column.parts;
    }
    // When the fixed columns and gaps already use up the width, the columns with parts get 0
    // instead of a negative width. Fixed ones are not shrunk.
    const double free = std::max(0.0, width - fixed);
    QList<double> widths;
    for (const auto& column : table.columns)
        widths << (column.width > 0 ? column.width : parts > 0 ? free * column.parts / parts : 0);
    return widths;
}

// The borders of one grid row: a line left of every cell and right of the last, and above
// the row when it is the header (which starts the table on every page).
void addCellBorders(const TableSpec& table, const QList<double>& widths, double x, double width,
                    bool top, Slice& slice) {
    auto line = [&](const QRectF& rect) {
        PlacedItem item;
        item.kind = PlacedItem::Kind::Fill;
        item.rect = rect;
        item.color = table.gridColor;
        slice.items << item;
    };
    double left = x;
    for (qsizetype c = 0; c <= widths.size(); ++c) {
        // One line more than there are columns. The last would start at the table's right edge
        // when the columns fill the width, so it is pulled back by its own thickness to stay
        // inside.
        line(QRectF(std::min(left, x + width - table.grid), 0, table.grid, slice.height));
        if (c < widths.size())
            left += widths[c] + table.columnGap;
    }
    if (top)
        line(QRectF(x, 0, width, table.grid));
}

// The widths of a row's children: fixed ones as given, the rest shared by parts.
QList<double> childWidths(const QList<Block>& children, double gap, double width) {
    // Gaps count only between children, and negative parts count as 0, so a bad value can't take
    // width from the siblings.
    double fixed = gap * std::max<qsizetype>(0, children.size() - 1), parts = 0;
    for (const Block& child : children) {
        if (child.width > 0)
            fixed += child.width;
        else
            parts += std::max(0.0, child.parts);
    }
    const double free = std::max(0.0, width - fixed);
    QList<double> widths;
    for (const Block& child : children)
        widths << (child.width > 0 ? child.width
                   : parts > 0     ? free * std::max(0.0, child.parts) / parts
                                   : 0);
    return widths;
}

// Holds what has to last through one layout: the measured fonts and the running list of table
// headers. Nested blocks come back through `flatten`, so the keep marks work at every depth of
// stacks.
class Flattener {
public:
    explicit Flattener(const std::atomic_bool* cancel)
        : m_cancel(cancel) {}

    QList<Slice> flatten(const Block& block, double x, double width) {
        QList<Slice> slices = flattenKind(block, x, width);
        if (!slices.isEmpty()) {
            // The first slice is left unmarked, because its mark would tie the block to what
            // stands before it. Of three lines, the second and third are marked, and the paginator
            // moves all three together if they fit on a fresh page.
            if (block.keepTogether)
                for (qsizetype i = 1; i < slices.size(); ++i)
                    slices[i].keepWithPrevious = true;
            // Only the first slice needs this, since it alone touches the previous block. A block
            // that gave no slices has nothing to mark.
            if (block.keepWithPrevious)
                slices.first().keepWithPrevious = true;
        }
        return slices;
    }

    QList<Slice> flattenAll(const QList<Block>& blocks, double x, double width) {
        QList<Slice> slices;
        for (const Block& block : blocks) {
            // Slices gathered so far are dropped. The empty result looks like an empty document,
            // so layOut has to ask for cancellation itself.
            if (cancelled(m_cancel))
                return {};
            slices += flatten(block, x, width);
        }
        return slices;
    }

    // The table's header row, by table.
    QList<Slice> headers;

private:
    QList<Slice> flattenKind(const Block& block, double x, double width) {
        switch (block.kind) {
        case Block::Kind::Text:
            return textSlices(block.text, block.style, m_measures.of(block.style), x, width);
        case Block::Kind::Space: {
            Slice slice;
            slice.height = block.height;
            // The mark lets the paginator leave the space out at the top of a continued page.
            slice.space = true;
            return {slice};
        }
        case Block::Kind::Rule:
            return {fillSlice(x, width, block.height, block.color)};
        case Block::Kind::Image:
            return {imageSlice(block, x)};
        case Block::Kind::Stack:
            // A stack dissolves into its children's slices and can break between them, while a row
            // below becomes a single slice.
            return flattenAll(block.children, x, width);
        case Block::Kind::Row:
            return {rowSlice(block, x, width)};
        case Block::Kind::Table:
            return tableSlices(*block.table, x, width);
        }
        return {};
    }

    Slice imageSlice(const Block& block, double x) {
        Slice slice;
        // An image without pixels gives an empty slice of height 0, which also keeps the divisions
        // below from dividing by zero.
        if (block.image.isNull() || block.image.width() <= 0 || block.image.height() <= 0)
            return slice;
        // The smaller ratio fits the image into its box undistorted: 400 by 200 pixels in a box of
        // 100 by 80 gives min(0.25, 0.4), so 100 by 50.
        const double scale =
            std::min(block.imageWidth / block.image.width(), block.height / block.image.height());
        PlacedItem item;
        item.kind = PlacedItem::Kind::Image;
        item.rect = QRectF(x, 0, block.image.width() * scale, block.image.height() * scale);
        item.image = block.image;
        slice.height = item.rect.height();
        slice.items << item;
        return slice;
    }

    Slice rowSlice(const Block& block, double x, double width) {
        const QList<double> widths = childWidths(block.children, block.gap, width);
        Slice slice;
        double left = x;
        for (qsizetype i = 0; i < block.children.size(); ++i) {
            // Each child is stacked from 0, so the children's tops line up and the tallest sets
            // the row's height. Keep marks and spaces inside a child no longer matter to paging.
            const double used =
                stackInto(flatten(block.children[i], left, widths[i]), slice.items, 0);
            slice.height = std::max(slice.height, used);
            left += widths[i] + block.gap;
        }
        return slice;
    }

    // One table row: its cells side by side in columns of the given widths, `above` and
    // `below` around the tallest, and a rule under it.
    Slice tableRow(const TableSpec& table, const QStringList& cells, const QList<TextStyle>& styles,
                   const QList<double>& widths, bool isHeader, double above, double below,
                   double rule, const QColor& ruleColor, double x, double width) {
        if (table.grid > 0 && isHeader)
            above = table.headerBelow; // the headings inside their cells' borders
        // In a grid half the gap goes on each side of the text. With gap 10, x 0 and widths 40 and
        // 60 the texts start at 5 and 55, and the borders stand at 0 and 50 with the right edge at
        // 120.
        const double pad = table.grid > 0 ? table.columnGap / 2 : 0;
        Slice slice;
        slice.items.reserve(table.columns.size() + 1);
        double left = x + pad, tallest = 0;
        for (qsizetype c = 0; c < table.columns.size(); ++c) {
            const TextStyle& style = styles[c];
            // `value` gives an empty text for a row with too few cells, which still takes one
            // line's height; cells beyond the columns are ignored.
            tallest = std::max(tallest, textInto(slice.items, above, cells.value(c), style,
                                                 m_measures.of(style), left, widths[c]));
            left += widths[c] + table.columnGap;
        }
        slice.height = above + tallest + below;
        if (rule > 0) {
            PlacedItem line;
            line.kind = PlacedItem::Kind::Fill;
            // The rule starts where the row ended so far, so the height must grow only after this.
            line.rect = QRectF(x, slice.height, width, rule);
            line.color = ruleColor;
            slice.items << line;
            slice.height += rule;
        }
        // Comes last because the borders take the slice's final height: they run down through the
        // rule and meet the next row's without a gap.
        if (table.grid > 0)
            addCellBorders(table, widths, x, width, isHeader, slice);
        return slice;
    }

    // The columns' text widths (`tableColumnWidths`), except that a column that fits its
    // content is as wide as its widest cell (or heading) when its share is narrower, at the
    // cost of the other columns that take parts.
    QList<double> columnWidths(const TableSpec& table, const QList<TextStyle>& styles,
                               const QList<TextStyle>& headerStyles, double width) {
        // Suppose a fitting column has a share of 50 and content 69.2 wide. It grows to 70, and
        // the 20 extra are taken from the others by their parts: with 1 and 3 parts they lose 5
        // and 15.
        const qsizetype count = table.columns.size();
        QList<double> widths = tableColumnWidths(table, width);
        double extra = 0, othersParts = 0;
        for (qsizetype c = 0; c < count; ++c) {
            if (!table.columns[c].fitContent) {
                // Only columns that live on parts can give way; a column with a fixed width keeps
                // it and isn't counted.
                if (table.columns[c].width <= 0)
                    othersParts += table.columns[c].parts;
                continue;
            }
            const auto advance = [](const Measure& measure, const QString& text) {
                return measure.metrics.horizontalAdvance(text);
            };
            double widest = table.header.isEmpty()
                                ? 0
                                : advance(m_measures.of(headerStyles[c]),
                                          headerStyles[c].capitals ? table.header.value(c).toUpper()
                                                                   : table.header.value(c));
            const Measure& measure = m_measures.of(styles[c]);
            // Every row is read, not just those of one page, so the widths are the same on all
            // pages of the table.
            for (const QStringList& row : table.rows)
                widest = std::max(widest, advance(measure, row.value(c)));
            widest = std::ceil(widest);
            // A share that is already wide enough stays, so fitting never makes a column narrower.
            if (widest > widths[c]) {
                extra += widest - widths[c];
                widths[c] = widest;
            }
        }
        if (extra > 0 && othersParts > 0)
            for (qsizetype c = 0; c < count; ++c)
                if (!table.columns[c].fitContent && table.columns[c].width <= 0)
                    widths[c] =
                        std::max(0.0, widths[c] - extra * table.columns[c].parts / othersParts);
        return widths;
    }

    QList<Slice> tableSlices(const TableSpec& table, double x, double width) {
        // The number is the place this table's header will take in `headers` below, so nothing may
        // be added to the list in between.
        const int id = int(headers.size());
        QList<TextStyle> styles, headerStyles;
        for (const auto& column : table.columns) {
            // The column's alignment goes into both styles, so headings line up with their cells.
            styles << column.style.withAlign(column.align);
            headerStyles << table.headerStyle.withAlign(column.align);
        }
        const QList<double> widths = columnWidths(table, styles, headerStyles, width);
        QList<Slice> slices;
        slices.reserve(table.rows.size() + 1);
        Slice header;
        if (!table.header.isEmpty()) {
            header = tableRow(table, table.header, headerStyles, widths, true, 0, table.headerBelow,
                              table.headerRule, table.headerRuleColor, x, width);
            header.table = id;
            header.header = true;
            // A copy, because the paginator moves the items out of the slices it places, while the
            // one in `headers` is needed again for each continued page.
            slices << header;
        }
        // Added even when the table has no header: the empty slice of height 0 keeps the numbers
        // of later tables in step, and the paginator skips it.
        headers << header;
        for (qsizetype r = 0; r < table.rows.size(); ++r) {
            // Asked at rows 0, 64, 128 and so on, so a long table stops soon without a check for
            // each row.
            if ((r & 63) == 0 && cancelled(m_cancel))
                return {};
            Slice row = tableRow(table, table.rows[r], styles, widths, false, table.rowAbove,
                                 table.rowBelow, table.rowRule, table.rowRuleColor, x, width);
            // Through this number a row that starts a new page finds the header to repeat.
            row.table = id;
            // The header never stays alone at the foot of a page.
            row.keepWithPrevious = r == 0 && !table.header.isEmpty();
            slices << std::move(row);
        }
        return slices;
    }

    Measures m_measures;
    const std::atomic_bool* m_cancel;
};

// The band's items with their top at `top`.
QList<PlacedItem> bandAt(const QList<PlacedItem>& band, double top) {
    // Works on a copy, since the same band is placed again on the next page. Its items must be
    // stacked from 0.
    QList<PlacedItem> items = band;
    for (PlacedItem& item : items)
        item.rect.translate(0, top);
    return items;
}

} // namespace

LaidOutDocument layOut(const PageDocument& document, const std::atomic_bool* cancel) {
    LaidOutDocument out;
    out.title = document.title;
    out.pageSize = document.pageSize;
    const QMarginsF& m = document.margins;
    const double x = m.left();
    // At least 1, so margins wider than the paper don't lead to a negative width.
    const double width = std::max(1.0, document.pageSize.width() - m.left() - m.right());

    Flattener flattener(cancel);
    QList<PlacedItem> header, footer;
    const double headerHeight =
        stackInto(flattener.flattenAll(document.header, x, width), header, 0);
    const double footerHeight =
        stackInto(flattener.flattenAll(document.footer, x, width), footer, 0);
    QList<Slice> body = flattener.flattenAll(document.body, x, width);
    // A cancelled flattening returns empty lists, which would otherwise be laid out as an empty
    // document.
    if (cancelled(cancel))
        return out;

    // A band without items takes neither height nor gap. With margin 40, a header of 20 and a gap
    // of 10 the body starts at 70.
    const double top = m.top() + (header.isEmpty() ? 0 : headerHeight + document.bandGap);
    const double footerRoom = footer.isEmpty() ? 0 : footerHeight + document.bandGap;

    if (document.singleSheet) {
        LaidOutPage page;
        const double used = stackInto(std::move(body), page.items, top);
        // The sheet grows with its content but is never shorter than the page size. Top 70, body
        // 400, footer 20 with gap 10 and bottom margin 40 give 540; the footer then starts at 480,
        // the gap below the body's end at 470.
        const double height =
            std::max(document.pageSize.height(), top + used + footerRoom + m.bottom());
        out.pageSize.setHeight(height);
        page.items += bandAt(header, m.top());
        page.items += bandAt(footer, height - m.bottom() - footerHeight);
        out.pages << page;
        return out;
    }

    const double bottom = document.pageSize.height() - m.bottom() - footerRoom;
    // The body gets a height of at least 1 even when bands and margins fill the page. Its slices
    // are moved out and must not be used afterwards.
    out.pages = paginate(body, top, std::max(top + 1, bottom), flattener.headers, cancel);
    if (cancelled(cancel))
        return out;
    // Bands come after the page's body items and so are painted over them. An empty body still has
    // one page, which gets its bands too.
    for (LaidOutPage& page : out.pages) {
        page.items += bandAt(header, m.top());
        page.items += bandAt(footer, document.pageSize.height() - m.bottom() - footerHeight);
    }
    return out;
}

} // namespace ostrelo
