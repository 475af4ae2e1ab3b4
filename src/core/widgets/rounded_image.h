#pragma once

#include <QColor>
#include <QImage>
#include <QQuickPaintedItem>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace ostrelo {

// An image that covers the item (scaled to fill, cropped to keep its aspect) inside a
// rounded rectangle with antialiased corners: outside the corners nothing is drawn, and
// `color` shows where the image is transparent. The source is an image in the resources
// (qrc:), a local file or a data URL; `ready` tells whether it could be read.
class RoundedImage : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY radiusChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(bool ready READ isReady NOTIFY sourceChanged)
public:
    explicit RoundedImage(QQuickItem* parent = nullptr);

    QUrl source() const { return m_source; }
    void setSource(const QUrl& source);
    qreal radius() const { return m_radius; }
    void setRadius(qreal radius);
    QColor color() const { return m_color; }
    void setColor(const QColor& color);
    bool isReady() const { return !m_image.isNull(); }

    void paint(QPainter* painter) override;

    // The image behind a URL of the kinds above; a null image when it cannot be read.
    static QImage load(const QUrl& source);

signals:
    void sourceChanged();
    void radiusChanged();
    void colorChanged();

private:
    QUrl m_source;
    QImage m_image;
    QImage m_masked; // the image as last painted, cut to the shape
    qreal m_maskedRadius = 0;
    qreal m_radius = 0;
    QColor m_color = Qt::transparent;
};

} // namespace ostrelo
