#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QMarginsF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <memory>

namespace ostrelo {

// How a run of text looks. Sizes are in the units of the page (points on paper, logical
// pixels on a screen sheet).
struct TextStyle {
    double size = 10;
    bool bold = false;
    int weight = 0; // 0: regular or bold as `bold` says; else a CSS weight (500, 600, …)
    QColor color = Qt::black;
    Qt::Alignment align = Qt::AlignLeft;
    double letterSpacing = 0;
    bool capitals = false;
    bool singleLine = false; // never wraps: too long a text ends in an ellipsis
    double lineHeight = 0;   // a multiple of the size; 0 is the font's own line spacing

    TextStyle withSize(double value) const {
        return copy([&](TextStyle& s) { s.size = value; });
    }
    TextStyle withBold(bool value = true) const {
        return copy([&](TextStyle& s) { s.bold = value; });
    }
    TextStyle withWeight(int value) const {
        return copy([&](TextStyle& s) { s.weight = value; });
    }
    TextStyle withColor(QColor value) const {
        return copy([&](TextStyle& s) { s.color = value; });
    }
    TextStyle withAlign(Qt::Alignment value) const {
        return copy([&](TextStyle& s) { s.align = value; });
    }
    TextStyle withLetterSpacing(double value) const {
        return copy([&](TextStyle& s) { s.letterSpacing = value; });
    }
    TextStyle withCapitals(bool value = true) const {
        return copy([&](TextStyle& s) { s.capitals = value; });
    }
    TextStyle withSingleLine(bool value = true) const {
        return copy([&](TextStyle& s) { s.singleLine = value; });
    }
    TextStyle withLineHeight(double value) const {
        return copy([&](TextStyle& s) { s.lineHeight = value; });
    }

private:
    template <typename F> TextStyle copy(F change) const {
        TextStyle s = *this;
        change(s);
        return s;
    }
};

struct TableSpec;

// One element of a page's content. Blocks stack from top to bottom; a row sets its children
// side by side, each taking `parts` of the width left after fixed widths and gaps (or a
// fixed `width`). Text wraps at the width it gets. The body of a document flows from page to
// page between blocks, table rows and text lines; a kept block never splits, and a block
// that keeps with the previous one never starts a page apart from what comes before it.
struct Block {
    enum class Kind { Text, Space, Rule, Image, Row, Stack, Table };

    Kind kind = Kind::Space;
    QString text;
    TextStyle style;
    double height = 0; // space height, rule thickness, image's greatest height
    QColor color;      // rule colour
    QImage image;
    double imageWidth = 0; // image's greatest width
    QList<Block> children;
    double gap = 0; // between the children of a row
    std::shared_ptr<const TableSpec> table;
    double parts = 1; // share of a row's width
    double width = 0; // fixed width in a row (0: takes parts)
    bool keepTogether = false;
    bool keepWithPrevious = false;

    Block withParts(double value) const;
    Block withWidth(double value) const;
    Block kept() const;             // never split over two pages
    Block keptWithPrevious() const; // never on a new page apart from the block before
};

// A table whose header row repeats at the top of every page it continues on. Rows are
// never split; each has a rule under it.
struct TableSpec {
    struct Column {
        double parts = 1;
        Qt::Alignment align = Qt::AlignLeft;
        TextStyle style;  // of this column's cells
        double width = 0; // fixed width (0: takes parts of what the fixed columns leave)
        // At least as wide as its widest cell or heading (numbers that must not wrap); the
        // columns that take parts give up the width it takes beyond its own.
        bool fitContent = false;
    };
    QList<Column> columns;
    double columnGap = 8;
    QStringList header; // empty: no header row
    TextStyle headerStyle;
    double headerBelow = 6; // between the headings and the rule under them
    double headerRule = 0.8;
    QColor headerRuleColor = Qt::black;
    QList<QStringList> rows;
    double rowAbove = 7;
    double rowBelow = 7;
    double rowRule = 1;
    QColor rowRuleColor = Qt::lightGray;
    // A border of this thickness around every cell (0: none); the column gap becomes the
    // cells' inner padding on either side.
    double grid = 0;
    QColor gridColor = Qt::black;
};

Block textBlock(const QString& text, const TextStyle& style);
Block spaceBlock(double height);
Block ruleBlock(double thickness, const QColor& color);
// The image scaled to fit inside maxWidth × maxHeight (never enlarged beyond), at the left.
Block imageBlock(const QImage& image, double maxWidth, double maxHeight);
Block rowBlock(QList<Block> children, double gap = 0);
Block stackBlock(QList<Block> children);
Block tableBlock(TableSpec table);

// Everything that is laid out on pages: the flowing body, a footer band at the bottom of
// every page and an optional header band at the top. A text of a band may hold "{page}" and
// "{pages}", filled in when the pages are painted.
struct PageDocument {
    QString title;
    QSizeF pageSize;   // units of the page
    QMarginsF margins; // units of the page
    QList<Block> body;
    QList<Block> header;
    QList<Block> footer;
    double bandGap = 12; // between a band and the body
    // One page as tall as the content needs (at least pageSize's height), never broken: the
    // on-screen sheet.
    bool singleSheet = false;
};

} // namespace ostrelo
