/*
 * Keeps a document design within its valid values and converts it to and from JSON. The with…
 * methods return a changed copy and leave the original alone. fromJson() starts from the defaults
 * and takes over each usable entry by itself, so one bad entry does not spoil the others.
 */
#include "features/documents/domain/document_design.h"

#include <algorithm>
#include <cmath>

namespace ostrelo {

namespace {
double clampedLogoSize(double size) {
    // NaN needs its own test because std::clamp would return it unchanged: each comparison with it
    // is false. Infinite sizes end at the nearest limit.
    if (std::isnan(size))
        return DocumentDesign::standardLogoSize;
    return std::clamp(size, DocumentDesign::minLogoSize, DocumentDesign::maxLogoSize);
}
} // namespace

const QStringList& DocumentDesign::layouts() {
    static const QStringList names{QStringLiteral("classic"), QStringLiteral("band"),
                                   QStringLiteral("minimal")};
    return names;
}

DocumentDesign DocumentDesign::withLayout(QString value) const {
    DocumentDesign copy = *this;
    // An unknown name gives "classic", not the layout the design had before.
    copy.layout = layouts().contains(value) ? std::move(value) : QStringLiteral("classic");
    return copy;
}

DocumentDesign DocumentDesign::withAccent(quint32 value) const {
    DocumentDesign copy = *this;
    copy.accent = value;
    return copy;
}

DocumentDesign DocumentDesign::withLogoSize(double value) const {
    DocumentDesign copy = *this;
    copy.logoSize = clampedLogoSize(value);
    return copy;
}

DocumentDesign DocumentDesign::withShowLogo(bool value) const {
    DocumentDesign copy = *this;
    copy.showLogo = value;
    return copy;
}

DocumentDesign DocumentDesign::withShowSender(bool value) const {
    DocumentDesign copy = *this;
    copy.showSender = value;
    return copy;
}

QJsonObject DocumentDesign::toJson() const {
    // The accent is widened to qint64 because an opaque colour such as 0xFF000000, 4278190080,
    // does not fit a signed 32-bit integer.
    return QJsonObject{
        {QStringLiteral("layout"), layout},         {QStringLiteral("accent"), qint64(accent)},
        {QStringLiteral("logoSize"), logoSize},     {QStringLiteral("showLogo"), showLogo},
        {QStringLiteral("showSender"), showSender},
    };
}

DocumentDesign DocumentDesign::fromJson(const QJsonValue& value) {
    DocumentDesign design;
    if (!value.isObject())
        return design;
    const QJsonObject object = value.toObject();
    const QJsonValue layout = object.value(QStringLiteral("layout"));
    if (layout.isString() && layouts().contains(layout.toString()))
        design.layout = layout.toString();
    // The 9.2e18 limit lies just below the largest qint64, since converting a double beyond that
    // range is undefined. 4294967297, which is 2^32 + 1, becomes 1.
    const QJsonValue accent = object.value(QStringLiteral("accent"));
    // A colour is 32 bits; a number outside them (or a fraction) keeps its low 32 bits of the
    // whole part, as an integer conversion of the stored number would.
    if (accent.isDouble() && std::isfinite(accent.toDouble()) &&
        std::abs(accent.toDouble()) < 9.2e18)
        design.accent = quint32(qint64(accent.toDouble()));
    const QJsonValue logoSize = object.value(QStringLiteral("logoSize"));
    if (logoSize.isDouble())
        design.logoSize = clampedLogoSize(logoSize.toDouble());
    // Only a stored false switches these off; a missing entry, or one of another type such as 0,
    // counts as true.
    design.showLogo = object.value(QStringLiteral("showLogo")) != QJsonValue(false);
    design.showSender = object.value(QStringLiteral("showSender")) != QJsonValue(false);
    return design;
}

} // namespace ostrelo
