#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QtEndian>

// Small generated images for the photo tests: real files of real codecs, plus hostile ones.
namespace ostrelo::test::photos {

// An image of the given size, left half red and right half blue, with a gradient so that
// the encoder has something to work on.
inline QImage picture(int width, int height, bool alpha = false) {
    QImage image(width, height, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    image.fill(alpha ? Qt::transparent : Qt::white);
    QPainter painter(&image);
    painter.fillRect(0, 0, width / 2, alpha ? height / 2 : height, QColor(220, 30, 30));
    painter.fillRect(width / 2, 0, width - width / 2, height, QColor(30, 30, 220));
    for (int y = 0; y < height; y += std::max(1, height / 16))
        painter.fillRect(0, y, width, 1, QColor(0, (y * 255) / std::max(1, height), 0));
    return image;
}

inline QByteArray encoded(const QImage& image, const char* format, int quality = 90) {
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, quality);
    return out;
}

inline QByteArray jpeg(int width, int height, int quality = 90) {
    return encoded(picture(width, height), "JPEG", quality);
}

// A JPEG whose EXIF block says "turn 90° clockwise to show" (orientation 6), as phones
// write for photos taken upright.
inline QByteArray jpegWithOrientation(int width, int height, quint16 orientation) {
    const QByteArray plain = jpeg(width, height);
    QByteArray app1 = QByteArray::fromHex("FFE10022") + QByteArray("Exif\0\0", 6) +
                      QByteArray::fromHex("4D4D002A00000008" // big-endian TIFF, IFD at 8
                                          "0001"             // one entry
                                          "011200030000000100") +
                      char(orientation) +
                      QByteArray::fromHex("0000"
                                          "00000000");
    return plain.left(2) + app1 + plain.mid(2);
}

// A JPEG whose frame header declares width × height, though its data is that of a small one.
inline QByteArray jpegDeclaring(quint16 width, quint16 height) {
    QByteArray bytes = jpeg(64, 48);
    for (qsizetype i = 2; i + 9 < bytes.size(); ++i) {
        const auto marker = quint8(bytes[i + 1]);
        if (quint8(bytes[i]) == 0xFF && (marker == 0xC0 || marker == 0xC2)) {
            qToBigEndian(height, bytes.data() + i + 5);
            qToBigEndian(width, bytes.data() + i + 7);
            break;
        }
    }
    return bytes;
}

inline quint32 crc32(const QByteArray& data) {
    quint32 crc = 0xFFFFFFFFu;
    for (const char c : data) {
        crc ^= quint8(c);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

inline QByteArray pngChunk(const char* type, const QByteArray& data) {
    QByteArray out(4, '\0');
    qToBigEndian(quint32(data.size()), out.data());
    const QByteArray body = QByteArray(type, 4) + data;
    QByteArray crc(4, '\0');
    qToBigEndian(crc32(body), crc.data());
    return out + body + crc;
}

// A PNG of a few dozen bytes that declares width × height pixels.
inline QByteArray pngDeclaring(quint32 width, quint32 height) {
    QByteArray header(13, '\0');
    qToBigEndian(width, header.data());
    qToBigEndian(height, header.data() + 4);
    header[8] = 8; // bit depth
    header[9] = 2; // RGB
    return QByteArray::fromHex("89504E470D0A1A0A") + pngChunk("IHDR", header) +
           pngChunk("IDAT", QByteArray::fromHex("789C030000000001")) + pngChunk("IEND", {});
}

inline QByteArray pdf() {
    return QByteArray("%PDF-1.4\n1 0 obj\n<< /Type /Catalog /Pages 2 0 R >>\nendobj\n"
                      "2 0 obj\n<< /Type /Pages /Kids [] /Count 0 >>\nendobj\ntrailer\n"
                      "<< /Root 1 0 R >>\n%%EOF\n");
}

} // namespace ostrelo::test::photos
