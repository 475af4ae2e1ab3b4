#pragma once

#include "features/measures/domain/measure_sheet.h"

#include <QColor>
#include <QImage>

namespace ostrelo {

// The photo with its measuring lines drawn in, as it is printed or saved: each line a round-
// capped stroke with a dot at both ends in `accent`, its label (when not blank) white on a
// dark rounded box at the line's middle. Stroke, dots and text grow with the picture, so the
// lines read the same on a thumbnail and on the full photo.
QImage annotatedImage(const QImage& photo, const QList<MeasureLine>& lines,
                      const QColor& accent = QColor(0x1e, 0x88, 0xe5));

// The same as JPEG bytes from the photo's encoded bytes; empty when they are no image.
QByteArray annotatedJpeg(const QByteArray& photoBytes, const QList<MeasureLine>& lines,
                         const QColor& accent = QColor(0x1e, 0x88, 0xe5));

} // namespace ostrelo
