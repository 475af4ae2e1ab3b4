/*
 * Builds the blocks that make up a page document. The free functions create a block of one kind
 * and fill in only the fields that kind uses, leaving the rest at their defaults. The modifiers
 * return a changed copy, so calls can be chained and a block can be reused: textBlock(t,
 * s).withParts(2).kept() changes only its own result.
 */
#include "core/print/page_blocks.h"

namespace ostrelo {

Block Block::withParts(double value) const {
    Block b = *this;
    b.parts = value;
    return b;
}

// parts keeps its value, but a width other than 0 takes precedence over it in a row.
Block Block::withWidth(double value) const {
    Block b = *this;
    b.width = value;
    return b;
}

Block Block::kept() const {
    Block b = *this;
    b.keepTogether = true;
    return b;
}

Block Block::keptWithPrevious() const {
    Block b = *this;
    b.keepWithPrevious = true;
    return b;
}

Block textBlock(const QString& text, const TextStyle& style) {
    Block b;
    b.kind = Block::Kind::Text;
    b.text = text;
    b.style = style;
    return b;
}

Block spaceBlock(double height) {
    Block b;
    b.kind = Block::Kind::Space;
    b.height = height;
    return b;
}

// The thickness is stored in height, the field that space and image blocks also use with their own
// meaning.
Block ruleBlock(double thickness, const QColor& color) {
    Block b;
    b.kind = Block::Kind::Rule;
    b.height = thickness;
    b.color = color;
    return b;
}

// Stores the limits only; the image itself is not scaled here.
Block imageBlock(const QImage& image, double maxWidth, double maxHeight) {
    Block b;
    b.kind = Block::Kind::Image;
    b.image = image;
    b.imageWidth = maxWidth;
    b.height = maxHeight;
    return b;
}

Block rowBlock(QList<Block> children, double gap) {
    Block b;
    b.kind = Block::Kind::Row;
    b.children = std::move(children);
    b.gap = gap;
    return b;
}

Block stackBlock(QList<Block> children) {
    Block b;
    b.kind = Block::Kind::Stack;
    b.children = std::move(children);
    return b;
}

Block tableBlock(TableSpec table) {
    Block b;
    b.kind = Block::Kind::Table;
    // Block is declared while TableSpec is still incomplete, so the table is held by pointer.
    // Copies of the block share it, and const keeps a change from reaching them all.
    b.table = std::make_shared<const TableSpec>(std::move(table));
    return b;
}

} // namespace ostrelo
