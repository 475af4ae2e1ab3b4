#pragma once

#include "core/print/page_blocks.h"

#include <QFont>
#include <QString>

class QPaintDevice;

namespace ostrelo {

// The fonts of every printed page: the bundled Inter regular and bold, registered once per
// process on the first call (call it on the user-interface thread before painting elsewhere;
// the registered fonts may then be used from any thread).
struct PrintFonts {
    QString family;
    int regularId = -1;
    int boldId = -1;
};
const PrintFonts& printFonts();

// The font of `style` whose pixel size is style.size on `device` (nullptr: the measuring
// device of the layout, 72 dots per inch, on which points and pixels are equal). Hinting and
// shaping are off so that text measures alike everywhere and copies out of a PDF as written.
QFont printFont(const TextStyle& style, const QPaintDevice* device = nullptr);
// The device on which every text is measured (one per thread).
const QPaintDevice& measuringDevice();

} // namespace ostrelo
