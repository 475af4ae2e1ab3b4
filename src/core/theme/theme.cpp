/*
 * Holds the light and dark colour sets, blends between them and builds the fonts of the type
 * scale. A change of mode reaches follow(), which flips the dark flag and runs an animation
 * towards 1 (dark) or 0 (light); each step replaces the current palette with a blend and tells
 * QML. The first mode is read in the constructor and shown without a fade.
 */
#include "core/theme/theme.h"

#include "core/preferences/preference_controllers.h"
#include "core/preferences/preferences_sources.h"
#include "core/reactive/registry.h"

#include <QGuiApplication>
#include <QPalette>
#include <QQmlEngine>

// QtGui's DPI for turning font points into pixels where no paint device says otherwise.
Q_GUI_EXPORT int qt_defaultDpiY();

namespace ostrelo {

// The values fill Palette's fields by position, so their order must match the declaration; dark()
// and blend() depend on it too.
Palette Palette::light() {
    return Palette{QColor(0x1D4ED8), QColor(0xE4EBFB), QColor(0x15329B), QColor(0x13795B),
                   QColor(0xDFF1EA), QColor(0xC0392B), QColor(0xFBE6E3), QColor(0xF6F8FC),
                   QColor(0x0F1B2D), QColor(0xFFFFFF), QColor(0xEFF3F9), QColor(0x5A6B84),
                   QColor(0xE1E8F2)};
}

Palette Palette::dark() {
    return Palette{QColor(0x6C93F5), QColor(0x1B2E4F), QColor(0x6C93F5), QColor(0x3FBF93),
                   QColor(0x0F2A22), QColor(0xF07167), QColor(0x331916), QColor(0x0A1220),
                   QColor(0xE8EEF7), QColor(0x111C2E), QColor(0x17253B), QColor(0x93A4BD),
                   QColor(0x20304A)};
}

Palette Palette::blend(const Palette& a, const Palette& b, qreal t) {
    // Channels are mixed as fractions of 1, and the result is opaque because no alpha is passed
    // on. The red of primary goes from 29 to 108, so t = 0.5 gives about 68.
    const auto mix = [t](const QColor& x, const QColor& y) {
        return QColor::fromRgbF(x.redF() + (y.redF() - x.redF()) * t,
                                x.greenF() + (y.greenF() - x.greenF()) * t,
                                x.blueF() + (y.blueF() - x.blueF()) * t);
    };
    return Palette{mix(a.primary, b.primary),
                   mix(a.primaryContainer, b.primaryContainer),
                   mix(a.onPrimaryContainer, b.onPrimaryContainer),
                   mix(a.tertiary, b.tertiary),
                   mix(a.tertiaryContainer, b.tertiaryContainer),
                   mix(a.error, b.error),
                   mix(a.errorContainer, b.errorContainer),
                   mix(a.surface, b.surface),
                   mix(a.onSurface, b.onSurface),
                   mix(a.surfaceLowest, b.surfaceLowest),
                   mix(a.surfaceHigh, b.surfaceHigh),
                   mix(a.muted, b.muted),
                   mix(a.outline, b.outline)};
}

Theme::Theme(std::shared_ptr<ThemeModeController> mode, QObject* parent)
    : QObject(parent)
    , m_mode(std::move(mode)) {
    m_transition.setDuration(transitionMs);
    m_transition.setEasingCurve(QEasingCurve::Linear);
    connect(&m_transition, &QVariantAnimation::valueChanged, this, [this](const QVariant& t) {
        m_palette = Palette::blend(Palette::light(), Palette::dark(), t.toReal());
        emit colorsChanged();
    });
    m_dark = wantsDark(m_mode->modeName());
    m_palette = m_dark ? Palette::dark() : Palette::light();
    connect(m_mode.get(), &ThemeModeController::modeChanged, this,
            [this] { follow(m_mode->modeName()); });
}

Theme* Theme::create(QQmlEngine* engine, QJSEngine*) {
    return new Theme(Registry::requireFor(engine, "Theme").read(themeModeController));
}

bool Theme::wantsDark(const QString& mode) {
    if (mode == QLatin1String("dark"))
        return true;
    // Lightness runs from 0 to 255, so a window colour below the middle counts as a dark platform.
    if (mode == QLatin1String("system"))
        return QGuiApplication::palette().color(QPalette::Window).lightness() < 128;
    // "light" ends here, and so does any name not known above.
    return false;
}

void Theme::follow(const QString& mode) {
    const bool dark = wantsDark(mode);
    // Going from "system" to "dark" on a dark platform changes no colour, so it starts no fade and
    // sends no signal.
    if (dark == m_dark)
        return;
    // Set before the signal, because its handlers read isDark() and the inverse colours, which
    // depend on this flag.
    m_dark = dark;
    emit darkChanged();
    // From wherever the colours are now (a change may interrupt a running one).
    const qreal from = m_transition.state() == QAbstractAnimation::Running
                           ? m_transition.currentValue().toReal()
                           : (dark ? 0.0 : 1.0);
    // A fade to dark that is turned back at 0.4 runs from 0.4 to 0 and takes the full duration
    // again.
    m_transition.stop();
    m_transition.setStartValue(from);
    m_transition.setEndValue(dark ? 1.0 : 0.0);
    m_transition.start();
}

// At 96 DPI, 16 pixels become 12 points and 14.5 pixels become 10.875.
QFont Theme::font(qreal pixelSize, int weight, qreal letterSpacing, const QString& family) {
    QFont f(family);
    // QFont takes pixel sizes only whole; a point size keeps the fraction. Points become
    // pixels at Qt's default DPI, so convert with that. (Qt's font engines still draw on a
    // screen at whole pixel sizes; finer devices such as a print get the exact size.)
    f.setPointSizeF(pixelSize * 72.0 / qt_defaultDpiY());
    f.setWeight(QFont::Weight(weight));
    // Absolute spacing is in pixels; a negative value draws the letters closer together.
    f.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
    return f;
}

} // namespace ostrelo
