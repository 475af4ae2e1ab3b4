/*
 * Draws an offer or invoice as a white sheet with a shadow inside a Qt Quick item. The setters
 * store their value and call invalidate(), which drops the cached layout, announces the change and
 * sizes the item anew. laidOut() rebuilds the layout when it is next needed, and both sizing and
 * painting read from it. A change of width only alters the scale, so the layout is kept.
 */
#include "features/documents/presentation/document_paper.h"

#include "core/print/page_painter.h"
#include "core/print/print_fonts.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace ostrelo {

namespace {
// The sheet is 794 logical pixels wide at full size, whatever measures it is drawn in.
constexpr double fullWidth = 794;
} // namespace

DocumentPaper::DocumentPaper(QQuickItem* parent)
    : QQuickPaintedItem(parent) {
    // printFonts() comes before invalidate(), which already lays out a first sheet to find the
    // implicit height.
    setAntialiasing(true);
    printFonts();
    invalidate();
}

// The value is not compared with the old one, so each assignment causes a new layout, even with
// equal content.
void DocumentPaper::setDocument(const QVariant& value) {
    m_document = value;
    invalidate();
}
void DocumentPaper::setCompany(const QVariant& value) {
    m_company = value;
    invalidate();
}
void DocumentPaper::setCustomer(const QVariant& value) {
    m_customer = value;
    invalidate();
}
void DocumentPaper::setLanguage(const QString& value) {
    if (m_language == value)
        return;
    m_language = value;
    invalidate();
}
void DocumentPaper::setMetrics(const QString& value) {
    if (m_metrics == value)
        return;
    m_metrics = value;
    invalidate();
}

const DocumentStyle& DocumentPaper::style() const {
    return m_metrics == QLatin1String("print") ? DocumentStyle::pdf() : DocumentStyle::screen();
}

const LaidOutDocument& DocumentPaper::laidOut() const {
    if (!m_laidOut) {
        std::optional<Customer> customer;
        // A null or undefined customer does not convert and leaves the optional empty, which means
        // no recipient.
        if (m_customer.canConvert<Customer>())
            customer = m_customer.value<Customer>();
        DocumentPdf pdf = documentPdf(m_document.value<BusinessDocument>(),
                                      m_company.canConvert<Company>() ? m_company.value<Company>()
                                                                      : Company::empty(),
                                      customer, m_language, QString());
        // The returned reference stays valid until invalidate() resets the cache, so it must not
        // be kept across a setter call.
        m_laidOut = layOut(pdf.sheet(style()));
    }
    return *m_laidOut;
}

QSizeF DocumentPaper::sheetSize() const {
    return laidOut().pageSize;
}

double DocumentPaper::sheetScale() const {
    // Before the item has a width, full size is assumed. A width of 445 leaves 397 after the
    // shadow room, a scale of 0.5. The lower limit keeps the scale positive in items narrower than
    // the shadow room.
    const double available = width() > 0 ? width() - 2 * shadowRoom : fullWidth;
    return std::clamp(available / fullWidth, 0.01, 1.0);
}

QRectF DocumentPaper::sheetRect() const {
    const QSizeF units = sheetSize();
    // Sheet units differ between the metrics, so the height follows from the proportions: 595.28 ×
    // 841.89 points at full scale become 794 × about 1123 pixels.
    const double pixels = fullWidth * sheetScale();
    const double height = units.height() * pixels / units.width();
    return QRectF(std::max(shadowRoom, (width() - pixels) / 2), shadowRoom, pixels, height);
}

void DocumentPaper::invalidate() {
    // The reset must come first, because the signal's receivers and sheetRect() would otherwise
    // still see the old layout.
    m_laidOut.reset();
    setImplicitWidth(fullWidth + 2 * shadowRoom);
    emit contentChanged();
    setImplicitHeight(sheetRect().height() + 2 * shadowRoom);
    update();
}

void DocumentPaper::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    // Setting the implicit height can change the item's height and call this again; reacting to
    // width alone ends that loop.
    if (newGeometry.width() != oldGeometry.width()) {
        setImplicitHeight(sheetRect().height() + 2 * shadowRoom);
        emit geometryChanged();
        update();
    }
}

void DocumentPaper::paint(QPainter* painter) {
    const QRectF sheet = sheetRect();
    const double radius = 4 * sheetScale();
    painter->setRenderHint(QPainter::Antialiasing);
    // A soft shadow (0x1A0B1220, 6 down, blur 24), built from widening translucent layers.
    const QColor shadow = QColor::fromRgba(0x1A0B1220);
    const double blur = 24 * sheetScale();
    const int steps = 12;
    painter->setPen(Qt::NoPen);
    // The layers overlap, so the shadow is densest near the sheet. At full scale the widest
    // spreads 12 pixels and lies 6 lower, reaching 18 below the sheet, within the 24 of
    // shadowRoom.
    for (int i = steps; i >= 1; --i) {
        const double spread = blur * i / steps / 2;
        QColor layer = shadow;
        layer.setAlphaF(shadow.alphaF() / steps * 1.6);
        painter->setBrush(layer);
        painter->drawRoundedRect(
            sheet.translated(0, 6 * sheetScale()).adjusted(-spread, -spread, spread, spread),
            radius + spread, radius + spread);
    }
    QPainterPath outline;
    outline.addRoundedRect(sheet, radius, radius);
    painter->fillPath(outline, Qt::white);

    painter->save();
    // The clip keeps the page's content inside the rounded corners, and restore() lifts it again.
    painter->setClipPath(outline);
    painter->translate(sheet.topLeft());
    const LaidOutDocument& document = laidOut();
    paintPage(*painter, document.pages.value(0), 1, 1, sheet.width() / document.pageSize.width());
    painter->restore();
}

} // namespace ostrelo
