/*
 * Decodes an image once, when its source is set, and paints it cut to a rounded rectangle. The
 * setters store a value, signal the change and ask for a repaint. paint() first fills the shape
 * with the colour, then draws a masked copy of the image, which it builds again only when the size
 * in device pixels or the radius differs from the last one.
 */
#include "core/widgets/rounded_image.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>

namespace ostrelo {

RoundedImage::RoundedImage(QQuickItem* parent)
    : QQuickPaintedItem(parent) {
    setAntialiasing(true);
}

void RoundedImage::setSource(const QUrl& source) {
    if (source == m_source)
        return;
    m_source = source;
    m_image = load(source);
    // paint() compares just size and radius with its cached copy, so without this reset a new
    // image in the same box would still show the old one.
    m_masked = QImage();
    // This signal also announces `ready`, so the image has to be loaded before it.
    emit sourceChanged();
    update();
}

void RoundedImage::setRadius(qreal radius) {
    if (qFuzzyCompare(radius, m_radius))
        return;
    m_radius = radius;
    emit radiusChanged();
    update();
}

void RoundedImage::setColor(const QColor& color) {
    if (color == m_color)
        return;
    m_color = color;
    emit colorChanged();
    update();
}

QImage RoundedImage::load(const QUrl& source) {
    QByteArray bytes;
    QString file;
    if (source.scheme() == QLatin1String("data")) {
        // data:[<media type>][;base64],<data>
        const QString path = source.path(QUrl::FullyEncoded);
        const qsizetype comma = path.indexOf(u',');
        if (comma < 0)
            return {};
        // The path is still percent-encoded here. Base64 text is unescaped first, so that "%3D"
        // counts as the padding "=".
        const QByteArray data = path.mid(comma + 1).toLatin1();
        bytes = path.left(comma).endsWith(QLatin1String(";base64"))
                    ? QByteArray::fromBase64(QByteArray::fromPercentEncoding(data))
                    : QByteArray::fromPercentEncoding(data);
    } else if (source.scheme() == QLatin1String("qrc")) {
        // Qt's file classes name a resource by a leading colon: "qrc:/a/b.png" is read as
        // ":/a/b.png".
        file = u':' + source.path();
    } else if (source.isLocalFile()) {
        file = source.toLocalFile();
    } else {
        return {};
    }
    // The buffer refers to `bytes` without copying, and the reader to the buffer; declared in this
    // order, each outlives its user.
    QBuffer buffer(&bytes);
    QImageReader reader;
    if (file.isEmpty())
        reader.setDevice(&buffer);
    else
        reader.setFileName(file);
    reader.setAutoTransform(true);
    // (Scaling keeps indexed images indexed, with a coarse palette.)
    return reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

void RoundedImage::paint(QPainter* painter) {
    const QRectF box(0, 0, width(), height());
    if (box.isEmpty())
        return;
    QPainterPath shape;
    shape.addRoundedRect(box, m_radius, m_radius);
    painter->setRenderHint(QPainter::Antialiasing);
    if (m_color.alpha() > 0)
        painter->fillPath(shape, m_color);
    if (m_image.isNull())
        return;
    // Once per size and radius: the image covering the box in device pixels (centred),
    // kept only inside the shape.
    const qreal ratio = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    // A box of 40 x 40 at ratio 1.5 gives 60 x 60. At least one pixel each way keeps the mask
    // paintable for a tiny box.
    const QSize device = (box.size() * ratio).toSize().expandedTo({1, 1});
    if (m_masked.isNull() || m_masked.size() != device || m_maskedRadius != m_radius) {
        // A 200 x 100 image for 60 x 60 becomes 120 x 60; drawn at x = (60 - 120) / 2 = -30, it
        // loses 30 pixels on either side.
        const QImage cover =
            m_image.scaled(device, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
        m_masked = QImage(device, QImage::Format_ARGB32_Premultiplied);
        m_masked.fill(Qt::transparent);
        QPainter mask(&m_masked);
        mask.setRenderHint(QPainter::Antialiasing);
        // The shape is in item units, hence the scaling; the cover is already in device pixels, so
        // the transform is reset before it is drawn.
        mask.scale(ratio, ratio);
        mask.fillPath(shape, Qt::black);
        mask.resetTransform();
        // SourceIn multiplies the image by the alpha already painted, so the black shape serves
        // purely as a mask and its soft edge carries over to the corners.
        mask.setCompositionMode(QPainter::CompositionMode_SourceIn);
        mask.drawImage(
            QPoint((device.width() - cover.width()) / 2, (device.height() - cover.height()) / 2),
            cover);
        mask.end();
        m_maskedRadius = m_radius;
    }
    painter->drawImage(box, m_masked);
}

} // namespace ostrelo
