#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>

class QImageReader;

namespace ostrelo {

// What became of one picked image.
struct PreparedImage {
    enum class Outcome {
        Prepared,     // decoded, shrunk to at most 1600 on the longer side, JPEG quality 72
        KeptAsPicked, // a readable image header whose pixels would not decode: bytes unchanged
        Refused,      // empty, not a photo, or too large to decode safely
    };
    Outcome outcome = Outcome::Refused;
    QByteArray bytes; // the bytes to keep (empty when refused)
    QSize size;       // the prepared size, or the declared size of a photo refused as too large
    enum class Problem { None, Empty, NotAPhoto, TooLarge, FileTooLarge, Unreadable };
    Problem problem = Problem::None;
};

// The limits that keep a hostile file from hurting the application.
namespace imageLimits {
// The longer side of a prepared photo.
inline constexpr int longestSide = 1600;
inline constexpr int jpegQuality = 72;
// JPEG decodes straight to a fraction of its size, so a photo of a large camera sensor is
// fine; other formats decode at full size first.
inline constexpr qint64 maxJpegPixels = 120'000'000;
inline constexpr qint64 maxOtherPixels = 40'000'000;
// The most memory one decode may take (MB).
inline constexpr int allocationLimitMb = 256;
// The largest file that is read at all.
inline constexpr qint64 maxFileBytes = 60 * 1024 * 1024;
} // namespace imageLimits

// Sets up a reader for a file from outside (orientation applied, memory limited) and checks
// what it declares before anything is decoded: a photo format within the pixel limits. On
// success `declared` is the stored (not yet turned) size.
PreparedImage::Problem checkImage(QImageReader& reader, QSize* declared);

// The size a photo of `size` is shrunk to: the longer side becomes 1600 (the width when both
// are equal), keeping the aspect ratio; smaller photos keep their size.
QSize preparedSize(QSize size);

// Decodes `bytes` (applying the orientation a camera recorded), shrinks it with averaging and
// encodes it as JPEG quality 72. Safe to run on any thread; never decodes more pixels than the
// limits above allow.
PreparedImage prepareImage(const QByteArray& bytes);

// Why a file was not attached, for the user.
QString imageProblemText(PreparedImage::Problem problem, const QString& fileName, QSize size = {});

} // namespace ostrelo
