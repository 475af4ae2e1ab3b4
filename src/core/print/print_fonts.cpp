/*
 * Registers the bundled fonts and derives from a text style the font to measure or paint with.
 * Layout measures at 72 dots per inch, and printFont() scales the point size for other devices so
 * that the pixel size stays the same.
 */
#include "core/print/print_fonts.h"

#include <QFontDatabase>
#include <QImage>
#include <QResource>

namespace ostrelo {

namespace {
int addFont(const char* path) {
    // Read in place from the program's resources (stored uncompressed).
    return QFontDatabase::addApplicationFontFromData(
        QResource(QString::fromLatin1(path)).uncompressedData());
}
} // namespace

const PrintFonts& printFonts() {
    static const PrintFonts fonts = [] {
        PrintFonts f;
        f.regularId = addFont(":/Ostrelo/assets/fonts/Inter-Regular.otf");
        f.boldId = addFont(":/Ostrelo/assets/fonts/Inter-Bold.otf");
        // The family name comes from the font data; if registration failed, the list is empty and
        // "Inter" is used.
        f.family =
            QFontDatabase::applicationFontFamilies(f.regularId).value(0, QStringLiteral("Inter"));
        return f;
    }();
    return fonts;
}

const QPaintDevice& measuringDevice() {
    thread_local const QImage device = [] {
        QImage image(1, 1, QImage::Format_ARGB32_Premultiplied);
        // 72 / 0.0254 is about 2834.6, rounded to 2835 dots per metre, which Qt reports as 72 dots
        // per inch.
        const int dotsPerMeter = qRound(72 / 0.0254);
        image.setDotsPerMeterX(dotsPerMeter);
        image.setDotsPerMeterY(dotsPerMeter);
        return image;
    }();
    return device;
}

QFont printFont(const TextStyle& style, const QPaintDevice* device) {
    QFont font(printFonts().family);
    const double dpi = device ? device->logicalDpiY() : 72.0;
    // Size 12 gives 12 points at 72 dpi and 1.44 points at 600 dpi, both 12 pixels.
    font.setPointSizeF(style.size * 72.0 / dpi);
    // A weight above zero takes precedence over the bold flag.
    font.setWeight(style.weight > 0 ? QFont::Weight(style.weight)
                   : style.bold     ? QFont::Bold
                                    : QFont::Normal);
    font.setHintingPreference(QFont::PreferNoHinting);
    // Without shaping, contextual forms and ligatures stay out, so that "2027-001" copies
    // out of a PDF as written.
    font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferNoShaping | QFont::PreferAntialias));
    if (style.letterSpacing != 0)
        font.setLetterSpacing(QFont::AbsoluteSpacing, style.letterSpacing);
    return font;
}

} // namespace ostrelo
