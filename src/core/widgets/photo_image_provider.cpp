/*
 * Turns photo bytes from the engine's store into images for QML. requestImageResponse() reads the
 * request from the id, takes the bytes and queues a PhotoResponse on the provider's pool. There
 * decodePhoto() checks the image, picks a decoding size, then crops and rounds, in that order. The
 * response hands over the result or an error text through finished().
 */
#include "core/widgets/photo_image_provider.h"

#include "core/data/image_preparation.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>
#include <QQmlEngine>
#include <QRunnable>
#include <QUrl>
#include <algorithm>
#include <cmath>

namespace ostrelo {

QString imageDataUrl(const QByteArray& bytes) {
    if (bytes.isEmpty())
        return {};
    return QStringLiteral("data:image;base64,") + QString::fromLatin1(bytes.toBase64());
}

namespace {

// The upright size a photo of `upright` pixels is decoded at to be shown at `request`.
QSize decodeSize(QSize upright, const PhotoRequest& request) {
    // A side of 0 or less is open and leaves the scale to the other side. A 4000x3000 photo shown
    // at 400x400 has the ratios 0.1 and 0.133: fitting takes the smaller and gives 400x300,
    // cropping the larger and gives 534x400, which covers the whole area.
    const QSize want = request.size;
    if (want.width() <= 0 && want.height() <= 0)
        return upright;
    const qreal sx = want.width() > 0 ? qreal(want.width()) / upright.width() : 0;
    const qreal sy = want.height() > 0 ? qreal(want.height()) / upright.height() : 0;
    qreal scale = 0;
    if (sx > 0 && sy > 0)
        scale = request.crop ? std::max(sx, sy) : std::min(sx, sy);
    else
        scale = std::max(sx, sy);
    scale = std::min<qreal>(scale, 1.0); // never enlarged
    // Rounding up keeps a cropped photo from falling a pixel short; the 0.01 stops a tiny
    // floating-point excess over a whole number from adding one.
    return QSize(std::max(1, int(std::ceil(upright.width() * scale - 0.01))),
                 std::max(1, int(std::ceil(upright.height() * scale - 0.01))));
}

// The middle part of `image` with the aspect ratio of `want`.
QImage croppedTo(const QImage& image, QSize want) {
    if (want.width() <= 0 || want.height() <= 0)
        return image;
    const qreal aspect = qreal(want.width()) / want.height();
    // Only the side that is too long gets shorter: 534x400 for a square gives 400x400, cut from x
    // = 67.
    const int w = std::min(image.width(), int(std::lround(image.height() * aspect)));
    const int h = std::min(image.height(), int(std::lround(image.width() / aspect)));
    if (w == image.width() && h == image.height())
        return image;
    return image.copy((image.width() - w) / 2, (image.height() - h) / 2, std::max(1, w),
                      std::max(1, h));
}

QImage rounded(const QImage& image, qreal radius) {
    QImage out(image.size(), QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    QPainter painter(&out);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // The photo is the brush, so the antialiased edge of the rectangle cuts it and the corners
    // stay transparent.
    painter.setBrush(QBrush(image));
    painter.drawRoundedRect(QRectF(QPointF(0, 0), QSizeF(image.size())), radius, radius);
    return out;
}

class PhotoResponse final : public QQuickImageResponse, public QRunnable {
public:
    PhotoResponse(QByteArray bytes, PhotoRequest request)
        : m_bytes(std::move(bytes))
        , m_request(request) {
        // The pool must not delete the response after run(), because Qt Quick still reads the
        // image from it once finished() is emitted.
        setAutoDelete(false);
    }
    void run() override {
        m_image = decodePhoto(m_bytes, m_request);
        m_bytes.clear();
        if (m_image.isNull())
            m_error = QStringLiteral("the photo could not be decoded");
        // Emitted on failure too, and last, since the image and the error must be set before the
        // receiver looks at them.
        emit finished();
    }
    QQuickTextureFactory* textureFactory() const override {
        return QQuickTextureFactory::textureFactoryForImage(m_image);
    }
    QString errorString() const override { return m_error; }

private:
    QByteArray m_bytes;
    PhotoRequest m_request;
    QImage m_image;
    QString m_error;
};

} // namespace

QImage decodePhoto(const QByteArray& bytes, const PhotoRequest& request) {
    if (bytes.isEmpty())
        return {};
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    QSize stored;
    if (checkImage(reader, &stored) != PreparedImage::Problem::None)
        return {};
    // This bit is also part of the 270 degree and the mirrored quarter turns, that is, of each
    // orientation that swaps width and height.
    const bool turned = reader.transformation() & QImageIOHandler::TransformationRotate90;
    const QSize upright = turned ? stored.transposed() : stored;
    const QSize target = decodeSize(upright, request);
    // The scaled size refers to the stored, unturned pixels. A photo stored as 4000x3000 and
    // turned is 3000x4000 upright; for a width of 300 the target is 300x400, so the reader gets
    // 400x300.
    if (target != upright)
        reader.setScaledSize(turned ? target.transposed() : target);
    QImage image = reader.read();
    if (image.isNull())
        return {};
    if (request.crop)
        image = croppedTo(image, request.size);
    if (request.radius > 0) {
        // The radius counts in requested pixels. An image that came out at half the requested
        // width gets half the radius, so the corners look right once it is stretched.
        const qreal shrink =
            request.size.width() > 0 ? qreal(image.width()) / request.size.width() : 1.0;
        image = rounded(image, request.radius * std::min<qreal>(1.0, shrink));
    }
    return image;
}

PhotoImageProvider::PhotoImageProvider()
    : m_store(std::make_shared<PhotoBytesStore>()) {
    m_pool.setMaxThreadCount(std::max(2, QThread::idealThreadCount()));
}

PhotoImageProvider::~PhotoImageProvider() {
    // Queued jobs are dropped and running ones waited for, so no decoding thread outlives the
    // provider.
    m_pool.clear();
    m_pool.waitForDone();
}

QQuickImageResponse* PhotoImageProvider::requestImageResponse(const QString& id,
                                                              const QSize& requestedSize) {
    // <fit|crop>/<radius>/<key>
    const QStringList parts = id.split(QLatin1Char('/'));
    PhotoRequest request;
    QString key;
    if (parts.size() >= 3) {
        request.crop = parts.at(0) == QLatin1String("crop");
        // Text that is not a number counts as 0, which means square corners.
        request.radius = std::clamp(parts.at(1).toInt(), 0, 4096);
        // The key may itself contain slashes, so all parts after the second are joined again:
        // "crop/12/a/b" has the key "a/b".
        key = QUrl::fromPercentEncoding(parts.mid(2).join(QLatin1Char('/')).toUtf8());
    }
    request.size = requestedSize;
    // The bytes are fetched before queueing, so a release while the job waits does not take them
    // away.
    auto* response = new PhotoResponse(m_store->bytes(key), request);
    m_pool.start(response);
    return response;
}

std::shared_ptr<PhotoBytesStore> PhotoImageProvider::storeFor(QQmlEngine* engine) {
    if (!engine)
        return nullptr;
    if (auto* existing =
            dynamic_cast<PhotoImageProvider*>(engine->imageProvider(QString::fromLatin1(name))))
        return existing->store();
    auto* provider = new PhotoImageProvider; // the engine takes ownership
    std::shared_ptr<PhotoBytesStore> store = provider->store();
    engine->addImageProvider(QString::fromLatin1(name), provider);
    return store;
}

} // namespace ostrelo
