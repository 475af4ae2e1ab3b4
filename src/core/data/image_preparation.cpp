#include "core/data/image_preparation.h"

#include <QBuffer>
#include <QColorSpace>
#include <QCoreApplication>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <algorithm>

namespace ostrelo {

namespace {

using Problem = PreparedImage::Problem;

// The formats a camera or a photo library produces. Everything else (PDF pages, SVG
// drawings, icons, text-based formats) is not a photo, whatever its file name says.
bool isPhotoFormat(const QByteArray& format) {
    static const QList<QByteArray> photos = {"jpeg", "jpg", "png",  "gif",  "bmp", "webp",
                                             "tiff", "tif", "heic", "heif", "avif"};
    return photos.contains(format.toLower());
}

qint64 maxPixels(const QByteArray& format) {
    const bool jpeg = format == "jpeg" || format == "jpg";
    return jpeg ? imageLimits::maxJpegPixels : imageLimits::maxOtherPixels;
}

PreparedImage refused(Problem problem, QSize size = {}) {
    PreparedImage result;
    result.problem = problem;
    result.size = size;
    return result;
}

// JPEG has no transparency: transparent parts become white, not black.
QImage flattened(const QImage& image) {
    if (!image.hasAlphaChannel())
        return image;
    QImage flat(image.size(), QImage::Format_RGB32);
    flat.setColorSpace(image.colorSpace());
    flat.fill(Qt::white);
    QPainter painter(&flat);
    painter.drawImage(0, 0, image);
    return flat;
}

QByteArray encodeJpeg(const QImage& image) {
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(imageLimits::jpegQuality);
    if (!writer.write(image))
        return {};
    return out;
}

} // namespace

Problem checkImage(QImageReader& reader, QSize* declared) {
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true); // a phone photo taken sideways comes out upright
    reader.setAllocationLimit(imageLimits::allocationLimitMb);
    const QByteArray format = reader.format();
    if (format.isEmpty() || !isPhotoFormat(format) || !reader.canRead())
        return Problem::NotAPhoto;
    // The size the file declares, checked before a single pixel is decoded: a few bytes can
    // announce billions of pixels.
    const QSize size = reader.size();
    if (!size.isValid())
        return Problem::Unreadable;
    *declared = size;
    if (qint64(size.width()) * size.height() > maxPixels(format))
        return Problem::TooLarge;
    return Problem::None;
}

QSize preparedSize(QSize size) {
    const int w = size.width();
    const int h = size.height();
    if (std::max(w, h) <= imageLimits::longestSide)
        return size;
    const int side = imageLimits::longestSide;
    if (w >= h)
        return QSize(side, std::max(1, int(qRound(qreal(h) * side / w))));
    return QSize(std::max(1, int(qRound(qreal(w) * side / h))), side);
}

PreparedImage prepareImage(const QByteArray& bytes) {
    if (bytes.isEmpty())
        return refused(Problem::Empty);
    if (bytes.size() > imageLimits::maxFileBytes)
        return refused(Problem::FileTooLarge);

    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    QSize declared;
    if (const Problem problem = checkImage(reader, &declared); problem != Problem::None)
        return refused(problem, declared);

    // Asking the reader for the smaller size lets JPEG decode straight to a fraction of its
    // size; the rest is scaled with averaging.
    const QSize target = preparedSize(declared);
    if (target != declared)
        reader.setScaledSize(target);
    QImage image = reader.read();
    if (image.isNull()) {
        // The header is an image's, but its pixels would not decode: keep what was picked.
        PreparedImage kept;
        kept.outcome = PreparedImage::Outcome::KeptAsPicked;
        kept.bytes = bytes;
        return kept;
    }
    if (preparedSize(image.size()) != image.size())
        image = image.scaled(preparedSize(image.size()), Qt::IgnoreAspectRatio,
                             Qt::SmoothTransformation);

    const QImage flat = flattened(image);
    QByteArray jpeg = encodeJpeg(flat);
    if (jpeg.isEmpty())
        return refused(Problem::Unreadable);
    PreparedImage prepared;
    prepared.outcome = PreparedImage::Outcome::Prepared;
    prepared.bytes = std::move(jpeg);
    prepared.size = flat.size();
    return prepared;
}

QString imageProblemText(PreparedImage::Problem problem, const QString& fileName, QSize size) {
    switch (problem) {
    case Problem::None:
        return {};
    case Problem::Empty:
        return QCoreApplication::translate("Photos", "%1 is empty.").arg(fileName);
    case Problem::NotAPhoto:
        return QCoreApplication::translate("Photos", "%1 is not a photo.").arg(fileName);
    case Problem::TooLarge:
        return QCoreApplication::translate("Photos", "%1 is too large (%2 × %3 pixels).")
            .arg(fileName)
            .arg(size.width())
            .arg(size.height());
    case Problem::FileTooLarge:
        return QCoreApplication::translate("Photos", "%1 is larger than %2 MB.")
            .arg(fileName)
            .arg(imageLimits::maxFileBytes / (1024 * 1024));
    case Problem::Unreadable:
        return QCoreApplication::translate("Photos", "%1 could not be read.").arg(fileName);
    }
    return {};
}

} // namespace ostrelo
