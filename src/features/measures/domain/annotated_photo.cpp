/*
 * Paints measuring lines into a copy of a photo, and for encoded photos puts that painting between
 * a decode and a JPEG encode. Line ends arrive as fractions of the picture and are multiplied by
 * its pixel size here, so annotatedJpeg has to turn the photo upright before it hands it to
 * annotatedImage. Strokes and dots are painted in a first pass and labels in a second, so that no
 * line runs across a label.
 */
#include "features/measures/domain/annotated_photo.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace ostrelo {

QImage annotatedImage(const QImage& photo, const QList<MeasureLine>& lines, const QColor& accent) {
    if (photo.isNull())
        return {};
    // QPainter cannot paint on indexed formats, and JPEG keeps no alpha, so the copy is made in a
    // 32-bit format without it.
    QImage image = photo.convertToFormat(QImage::Format_RGB32);
    const double w = image.width();
    const double h = image.height();
    // The screen draws 3 wide on a photo about 400 across; the file keeps that proportion.
    const double unit = std::max(1.0, std::min(w, h) / 400.0);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QFont font(QStringLiteral("JetBrains Mono"));
    font.setStyleHint(QFont::Monospace);
    // A 3000 × 4000 photo has unit 7.5, which gives 98 pixel text and strokes 22.5 wide; pictures
    // under 400 on the shorter side stay at 13 and 3.
    font.setPixelSize(int(std::round(13 * unit)));
    font.setWeight(QFont::DemiBold);
    painter.setFont(font);
    const QFontMetricsF metrics(font);

    for (const MeasureLine& raw : lines) {
        const MeasureLine line = raw.clipped();
        const QPointF a(line.x1 * w, line.y1 * h);
        const QPointF b(line.x2 * w, line.y2 * h);
        QPen pen(accent, 3 * unit);
        pen.setCapStyle(Qt::RoundCap);
        painter.setPen(pen);
        painter.drawLine(a, b);
        painter.setPen(Qt::NoPen);
        painter.setBrush(accent);
        painter.drawEllipse(a, 5 * unit, 5 * unit);
        painter.drawEllipse(b, 5 * unit, 5 * unit);
    }
    for (const MeasureLine& raw : lines) {
        const MeasureLine line = raw.clipped();
        if (line.label.trimmed().isEmpty())
            continue;
        const QPointF middle((line.x1 + line.x2) / 2 * w, (line.y1 + line.y2) / 2 * h);
        const QSizeF text(metrics.horizontalAdvance(line.label), metrics.height());
        // The padding is part of the size before it is halved: text of 40 × 16 at unit 1 gives a
        // box of 54 × 24 that starts 27 left of the middle.
        const QRectF box(middle.x() - (text.width() + 14 * unit) / 2,
                         middle.y() - (text.height() + 8 * unit) / 2, text.width() + 14 * unit,
                         text.height() + 8 * unit);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0, 0, 0, int(0.72 * 255)));
        painter.drawRoundedRect(box, 6 * unit, 6 * unit);
        painter.setPen(Qt::white);
        painter.drawText(box, Qt::AlignCenter, line.label);
    }
    painter.end();
    return image;
}

QByteArray annotatedJpeg(const QByteArray& photoBytes, const QList<MeasureLine>& lines,
                         const QColor& accent) {
    QBuffer input;
    input.setData(photoBytes);
    QImageReader reader(&input);
    // Applies the orientation stored in the file. Without it width and height could be swapped and
    // the fractions would land on the wrong spots.
    reader.setAutoTransform(true);
    const QImage photo = reader.read();
    if (photo.isNull())
        return {};
    const QImage drawn = annotatedImage(photo, lines, accent);
    QByteArray out;
    QBuffer output(&out);
    output.open(QIODevice::WriteOnly);
    drawn.save(&output, "JPEG", 90);
    return out;
}

} // namespace ostrelo
