/*
 * Gives QML one object to read colours, fonts and sizes from. Palette is a plain set of colours;
 * Theme keeps the current one, and the getters of the changing roles read straight from it.
 * Properties update in three ways: the palette roles with colorsChanged throughout a fade, the
 * dark flag and the inverse pair with darkChanged at its start, and the rest not at all. Both
 * signals are driven by the mode controller handed to the constructor.
 */
#pragma once

#include <QColor>
#include <QFont>
#include <QObject>
#include <QVariantAnimation>
#include <QtQml/qqmlregistration.h>
#include <memory>

// Declared only, since this header uses the engines just as pointer parameters.
class QQmlEngine;
class QJSEngine;

namespace ostrelo {

class ThemeModeController;

// The colour roles of one theme.
struct Palette {
    // The order of these fields is part of the contract: light(), dark() and blend() list their
    // values by position. All fields have the same type, so a swapped pair would still compile and
    // simply show the wrong colours. A new role needs a value in all three functions, and a getter
    // and property in Theme to reach QML.
    QColor primary, primaryContainer, onPrimaryContainer;
    QColor tertiary, tertiaryContainer;
    QColor error, errorContainer;
    QColor surface, onSurface, surfaceLowest, surfaceHigh;
    QColor muted, outline;

    static Palette light();
    static Palette dark();
    // Each role blended from `a` (t = 0) to `b` (t = 1).
    static Palette blend(const Palette& a, const Palette& b, qreal t);
};

// The look of the application for QML: colour roles (changing between light and dark over
// 200 ms, linearly), the type scale, radii, the spacing scale and the width breakpoints.
class Theme : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool dark READ isDark NOTIFY darkChanged)
    Q_PROPERTY(QColor primary READ primary NOTIFY colorsChanged)
    Q_PROPERTY(QColor primaryContainer READ primaryContainer NOTIFY colorsChanged)
    Q_PROPERTY(QColor onPrimaryContainer READ onPrimaryContainer NOTIFY colorsChanged)
    Q_PROPERTY(QColor tertiary READ tertiary NOTIFY colorsChanged)
    Q_PROPERTY(QColor tertiaryContainer READ tertiaryContainer NOTIFY colorsChanged)
    Q_PROPERTY(QColor error READ error NOTIFY colorsChanged)
    Q_PROPERTY(QColor errorContainer READ errorContainer NOTIFY colorsChanged)
    Q_PROPERTY(QColor surface READ surface NOTIFY colorsChanged)
    Q_PROPERTY(QColor onSurface READ onSurface NOTIFY colorsChanged)
    Q_PROPERTY(QColor surfaceLowest READ surfaceLowest NOTIFY colorsChanged)
    Q_PROPERTY(QColor surfaceHigh READ surfaceHigh NOTIFY colorsChanged)
    Q_PROPERTY(QColor muted READ muted NOTIFY colorsChanged)
    Q_PROPERTY(QColor outline READ outline NOTIFY colorsChanged)
    Q_PROPERTY(QColor brandPane READ brandPane CONSTANT)
    // Fixed colours of particular surfaces: text and icons on the primary colour; the scrim
    // behind dialogs and sheets; the brand pane's texts; the brand mark; the soft shadows of
    // cards; the photo viewer; a sheet of paper in a print preview.
    Q_PROPERTY(QColor onPrimary READ onPrimary CONSTANT)
    Q_PROPERTY(QColor scrim READ scrim CONSTANT)
    Q_PROPERTY(QColor onBrandPane READ onBrandPane CONSTANT)
    Q_PROPERTY(QColor onBrandPaneMuted READ onBrandPaneMuted CONSTANT)
    Q_PROPERTY(QColor brandPaneAccent READ brandPaneAccent CONSTANT)
    Q_PROPERTY(QColor brandMark READ brandMark CONSTANT)
    Q_PROPERTY(QColor shadowNear READ shadowNear CONSTANT)
    Q_PROPERTY(QColor shadowFar READ shadowFar CONSTANT)
    Q_PROPERTY(QColor photoBackdrop READ photoBackdrop CONSTANT)
    Q_PROPERTY(QColor onPhoto READ onPhoto CONSTANT)
    Q_PROPERTY(QColor onPhotoMuted READ onPhotoMuted CONSTANT)
    Q_PROPERTY(QColor photoControl READ photoControl CONSTANT)
    Q_PROPERTY(QColor photoControlHovered READ photoControlHovered CONSTANT)
    Q_PROPERTY(QColor photoControlPressed READ photoControlPressed CONSTANT)
    Q_PROPERTY(QColor photoBadge READ photoBadge CONSTANT)
    // Dark boxes under white text drawn over a photo (measurements, the sheet's total).
    Q_PROPERTY(QColor annotationBadge READ annotationBadge CONSTANT)
    Q_PROPERTY(QColor annotationLabel READ annotationLabel CONSTANT)
    Q_PROPERTY(QColor paper READ paper CONSTANT)
    Q_PROPERTY(QColor paperOutline READ paperOutline CONSTANT)
    Q_PROPERTY(QColor paperRule READ paperRule CONSTANT)
    // The inverted surface of transient messages (the other theme's text colour) and its text.
    Q_PROPERTY(QColor inverseSurface READ inverseSurface NOTIFY darkChanged)
    Q_PROPERTY(QColor onInverseSurface READ onInverseSurface NOTIFY darkChanged)

    Q_PROPERTY(QFont displaySmall READ displaySmall CONSTANT)
    Q_PROPERTY(QFont headlineMedium READ headlineMedium CONSTANT)
    Q_PROPERTY(QFont headlineSmall READ headlineSmall CONSTANT)
    Q_PROPERTY(QFont titleLarge READ titleLarge CONSTANT)
    Q_PROPERTY(QFont titleMedium READ titleMedium CONSTANT)
    Q_PROPERTY(QFont titleSmall READ titleSmall CONSTANT)
    Q_PROPERTY(QFont bodyLarge READ bodyLarge CONSTANT)
    Q_PROPERTY(QFont bodyMedium READ bodyMedium CONSTANT)
    Q_PROPERTY(QFont bodySmall READ bodySmall CONSTANT)
    Q_PROPERTY(QFont labelLarge READ labelLarge CONSTANT)
    Q_PROPERTY(QFont labelMedium READ labelMedium CONSTANT)
    Q_PROPERTY(QFont labelSmall READ labelSmall CONSTANT)
    Q_PROPERTY(QFont mono READ mono CONSTANT)
    Q_PROPERTY(QFont monoStrong READ monoStrong CONSTANT)
    Q_PROPERTY(QFont buttonLabel READ buttonLabel CONSTANT)
    Q_PROPERTY(QString iconFamily READ iconFamily CONSTANT)

    Q_PROPERTY(int compactBelow MEMBER compactBelow CONSTANT)
    Q_PROPERTY(int tableFrom MEMBER tableFrom CONSTANT)
    Q_PROPERTY(int railFrom MEMBER railFrom CONSTANT)
    Q_PROPERTY(int radiusButton MEMBER radiusButton CONSTANT)
    Q_PROPERTY(int radiusCard MEMBER radiusCard CONSTANT)
    Q_PROPERTY(int radiusSheet MEMBER radiusSheet CONSTANT)
    Q_PROPERTY(int radiusPill MEMBER radiusPill CONSTANT)
    Q_PROPERTY(int radiusChip MEMBER radiusChip CONSTANT)
    Q_PROPERTY(int radiusField MEMBER radiusField CONSTANT)
    Q_PROPERTY(int radiusHairline MEMBER radiusHairline CONSTANT)
    Q_PROPERTY(int radiusItem MEMBER radiusItem CONSTANT)
    Q_PROPERTY(int radiusSwatch MEMBER radiusSwatch CONSTANT)
    Q_PROPERTY(int space4 MEMBER space4 CONSTANT)
    Q_PROPERTY(int space8 MEMBER space8 CONSTANT)
    Q_PROPERTY(int space12 MEMBER space12 CONSTANT)
    Q_PROPERTY(int space16 MEMBER space16 CONSTANT)
    Q_PROPERTY(int space24 MEMBER space24 CONSTANT)
    Q_PROPERTY(int space32 MEMBER space32 CONSTANT)
    Q_PROPERTY(int space48 MEMBER space48 CONSTANT)
    Q_PROPERTY(int lineHeightPercent MEMBER lineHeightPercent CONSTANT)

public:
    // The three breakpoints leave steps in between: a width of 800 is neither compact nor wide
    // enough for tables, and 1000 has tables but no rail.
    static constexpr int compactBelow = 760; // phone layout below
    static constexpr int tableFrom = 900;    // table layouts from
    static constexpr int railFrom = 1080;    // navigation rail from
    // Radii and spacings are compile-time constants, exposed through MEMBER properties marked
    // CONSTANT, so QML and C++ read the same numbers.
    static constexpr int radiusButton = 12;
    static constexpr int radiusCard = 16;
    static constexpr int radiusSheet = 22;
    static constexpr int radiusPill = 8;
    static constexpr int radiusChip = 10;
    static constexpr int radiusField = 12;   // text fields and bordered boxes
    static constexpr int radiusHairline = 2; // thin bars: handles, progress segments
    static constexpr int radiusItem = 8;     // rows of lists and menus, thumbnails
    static constexpr int radiusSwatch = 18;  // colour swatches
    // The spacing scale: gaps, paddings and margins are taken from it.
    static constexpr int space4 = 4;
    // The number in each name is its value, so a changed value needs a new name and a change
    // wherever QML uses the old one.
    static constexpr int space8 = 8;
    static constexpr int space12 = 12;
    static constexpr int space16 = 16;
    static constexpr int space24 = 24;
    static constexpr int space32 = 32;
    static constexpr int space48 = 48;
    // A whole percentage so that it fits an int: 135 stands for a factor of 1.35.
    static constexpr int lineHeightPercent = 135;
    // Length of a full fade in milliseconds; the constructor hands it to the animation, and QML
    // has no property for it.
    static constexpr int transitionMs = 200;

    // `mode` must not be null: the constructor reads its mode name and connects to its signal at
    // once.
    explicit Theme(std::shared_ptr<ThemeModeController> mode, QObject* parent = nullptr);
    // The factory QML calls to make the singleton, needed because the constructor has a parameter
    // without a default. The object gets no parent here; the QML engine takes ownership of it.
    static Theme* create(QQmlEngine* engine, QJSEngine*);

    // The limit itself is not compact: 759 gives true, 760 gives false.
    static bool isCompact(int width) { return width < compactBelow; }
    // Here the limit is included: 900 already fits a table.
    static bool fitsTable(int width) { return width >= tableFrom; }

    // The theme being moved to, not the one on screen: it flips when a fade starts, while the
    // palette still holds the old colours.
    bool isDark() const { return m_dark; }
    // A reference to the live palette: its values change with each step of a fade, so copy it to
    // keep one state.
    const Palette& palette() const { return m_palette; }

    // During a fade this getter and the other palette roles return in-between colours; bindings
    // catch up through colorsChanged.
    QColor primary() const { return m_palette.primary; }
    QColor primaryContainer() const { return m_palette.primaryContainer; }
    QColor onPrimaryContainer() const { return m_palette.onPrimaryContainer; }
    QColor tertiary() const { return m_palette.tertiary; }
    QColor tertiaryContainer() const { return m_palette.tertiaryContainer; }
    QColor error() const { return m_palette.error; }
    QColor errorContainer() const { return m_palette.errorContainer; }
    QColor surface() const { return m_palette.surface; }
    QColor onSurface() const { return m_palette.onSurface; }
    QColor surfaceLowest() const { return m_palette.surfaceLowest; }
    QColor surfaceHigh() const { return m_palette.surfaceHigh; }
    QColor muted() const { return m_palette.muted; }
    QColor outline() const { return m_palette.outline; }
    // From here to paperRule() the colours are the same in light and dark. Their properties are
    // CONSTANT, so QML does not watch them for changes; one that came to depend on m_dark would
    // also need a NOTIFY signal.
    QColor brandPane() const { return QColor(0x0F, 0x24, 0x5C); }
    QColor onPrimary() const { return QColor(0xFF, 0xFF, 0xFF); }
    // Black at 45 % opacity, so 55 % of what lies behind still shows through.
    QColor scrim() const { return QColor::fromRgbF(0, 0, 0, 0.45f); }
    QColor onBrandPane() const { return QColor(0xFF, 0xFF, 0xFF); }
    QColor onBrandPaneMuted() const { return QColor(0xC9, 0xD6, 0xF2); }
    QColor brandPaneAccent() const { return QColor(0x7F, 0xD1, 0xB3); }
    QColor brandMark() const { return QColor(0xC2, 0x41, 0x0C); }
    // Both shadows are the same dark blue and differ only in opacity, 5 % here and 3 % for the far
    // one, so drawn together they add up softly.
    QColor shadowNear() const { return QColor::fromRgbF(0.06f, 0.11f, 0.18f, 0.05f); }
    QColor shadowFar() const { return QColor::fromRgbF(0.06f, 0.11f, 0.18f, 0.03f); }
    // Nearly opaque: only 8 % of the screen behind the viewer remains visible.
    QColor photoBackdrop() const { return QColor::fromRgbF(0, 0, 0, 0.92f); }
    QColor onPhoto() const { return QColor(0xFF, 0xFF, 0xFF); }
    QColor onPhotoMuted() const { return QColor(0xB0, 0xB0, 0xB0); }
    // White laid over whatever is behind, in equal steps of opacity: 0.12 at rest, 0.20 hovered,
    // 0.28 pressed. Keep the order rising, so that each state stands out from the one before.
    QColor photoControl() const { return QColor::fromRgbF(1, 1, 1, 0.12f); }
    QColor photoControlHovered() const { return QColor::fromRgbF(1, 1, 1, 0.2f); }
    QColor photoControlPressed() const { return QColor::fromRgbF(1, 1, 1, 0.28f); }
    QColor photoBadge() const { return QColor::fromRgbF(1, 1, 1, 0.16f); }
    // Translucent black, so about a third of the photo still shows through while white text stays
    // readable on bright parts.
    QColor annotationBadge() const { return QColor::fromRgbF(0, 0, 0, 0.68f); }
    QColor annotationLabel() const { return QColor::fromRgbF(0, 0, 0, 0.72f); }
    QColor paper() const { return QColor(0xFF, 0xFF, 0xFF); }
    QColor paperOutline() const { return QColor(0xD6, 0xDC, 0xE5); }
    QColor paperRule() const { return QColor(0xC5, 0xCC, 0xD6); }
    // Equals onSurface of the palette that m_dark selects, but is written out here: m_palette
    // holds blends during a fade, and this property is only announced by darkChanged. It therefore
    // switches at once instead of fading. If onSurface changes in Palette::light() or
    // Palette::dark(), change it here as well.
    QColor inverseSurface() const {
        return m_dark ? QColor(0xE8, 0xEE, 0xF7) : QColor(0x0F, 0x1B, 0x2D);
    }
    // Chosen by the same flag as inverseSurface(), so both flip together and the text keeps its
    // contrast: dark on light in the dark theme, white on dark in the light one.
    QColor onInverseSurface() const {
        return m_dark ? QColor(0x0F, 0x1B, 0x2D) : QColor(0xFF, 0xFF, 0xFF);
    }

    // Each getter builds a new font from pixel size, weight and letter spacing. Large sizes are
    // set tighter, from -0.8 at 32 pixels to -0.1 at 16, and the two smallest labels wider, so
    // that small text stays legible.
    QFont displaySmall() const { return font(32, 700, -0.8); }
    QFont headlineMedium() const { return font(26, 700, -0.6); }
    QFont headlineSmall() const { return font(22, 700, -0.4); }
    QFont titleLarge() const { return font(18, 700, -0.2); }
    QFont titleMedium() const { return font(16, 600, -0.1); }
    QFont titleSmall() const { return font(14.5, 600, 0); }
    QFont bodyLarge() const { return font(15.5, 400, 0); }
    QFont bodyMedium() const { return font(14.5, 400, 0); }
    QFont bodySmall() const { return font(13, 400, 0); }
    QFont labelLarge() const { return font(14, 600, 0); }
    QFont labelMedium() const { return font(12.5, 600, 0.2); }
    QFont labelSmall() const { return font(11.5, 600, 0.4); }
    QFont buttonLabel() const { return font(15, 600, 0); }
    // Overrides the default family; monoStrong() differs from it only in weight.
    QFont mono() const { return font(13.5, 400, 0, QStringLiteral("JetBrains Mono")); }
    QFont monoStrong() const { return font(13.5, 600, 0, QStringLiteral("JetBrains Mono")); }
    // Only the family name, so the user of an icon sets its size. It must match the name of a font
    // that is available, or Qt substitutes another one.
    QString iconFamily() const { return QStringLiteral("Material Icons"); }

    // The theme the mode asks for ("system" follows the platform's palette).
    static bool wantsDark(const QString& mode);

signals:
    // Sent once for each flip between light and dark, before the fade begins.
    void darkChanged();
    // Sent for each new value of the animation and shared by all palette roles, so every binding
    // to a role is evaluated again at each step; keep such bindings cheap.
    void colorsChanged();

private:
    // A font of `pixelSize` logical pixels, fractions included.
    static QFont font(qreal pixelSize, int weight, qreal letterSpacing,
                      const QString& family = QStringLiteral("Inter"));
    // Takes over a new mode: does nothing if light or dark stays the same, otherwise sends
    // darkChanged and starts the fade from the colours now shown.
    void follow(const QString& mode);

    // Shared ownership keeps the controller alive as long as the theme listens to it.
    std::shared_ptr<ThemeModeController> m_mode;
    // The target of the latest change; m_palette reaches it only when the fade ends.
    bool m_dark = false;
    Palette m_palette = Palette::light();
    // Its value is the `t` of Palette::blend, 0 for light and 1 for dark, in both directions of a
    // fade.
    QVariantAnimation m_transition;
};

} // namespace ostrelo
