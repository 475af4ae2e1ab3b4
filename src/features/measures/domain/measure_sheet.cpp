/*
 * Holds the arithmetic and the value handling of measure sheets. Typed sides come in through
 * parseSide, areas and totals are worked out from the stored sides on each call, and shortDecimal
 * turns a number back into text. Stored numbers are not relied on: usableSide guards the areas and
 * clipped() guards the line ends. The with... methods change a copy and leave the original as it
 * was.
 */
#include "features/measures/domain/measure_sheet.h"

#include "core/data/ids.h"

#include <QLocale>
#include <algorithm>
#include <cmath>

namespace ostrelo {

QString dimensionName(MeasureDimension dimension) {
    switch (dimension) {
    case MeasureDimension::Width:
        return QStringLiteral("width");
    case MeasureDimension::Height:
        return QStringLiteral("height");
    case MeasureDimension::Length:
        break;
    }
    // Length leaves the switch to end here, so a value outside the enum also gets a name.
    return QStringLiteral("length");
}

MeasureDimension dimensionFromName(const QString& name, MeasureDimension fallback) {
    const QString trimmed = name.trimmed();
    for (MeasureDimension d :
         {MeasureDimension::Length, MeasureDimension::Width, MeasureDimension::Height})
        if (trimmed == dimensionName(d))
            return d;
    return fallback;
}

double fix2(double x) {
    if (!std::isfinite(x))
        return 0;
    // Rounds by way of decimal text, so the result is the double nearest to a two-digit decimal.
    const double value = QString::number(x, 'f', 2).toDouble();
    // -0.001 becomes "-0.00" and reads back as negative zero, which compares equal to 0 and is
    // replaced.
    return value == 0 ? 0.0 : value; // no "-0"
}

double usableSide(double metres) {
    // NaN fails both comparisons, so it needs the explicit test. A side that is too long counts as
    // 0 and is not cut to the limit.
    if (!std::isfinite(metres) || metres <= 0 || metres > kMaxSideM)
        return 0;
    return metres;
}

MeasureItem MeasureItem::empty() {
    MeasureItem item;
    item.id = newId();
    return item;
}

double MeasureItem::areaM2() const {
    return fix2(usableSide(lengthM) * usableSide(heightM));
}

bool MeasureItem::isFilled() const {
    // Looks at the raw sides: a surface with a side of 20000 is still filled and kept, although
    // its area is 0.
    return lengthM > 0 || heightM > 0 || !label.trimmed().isEmpty();
}

namespace {
double finiteOr0(double v) {
    return std::isfinite(v) ? v : 0.0;
}
} // namespace

MeasureLine MeasureLine::clipped() const {
    MeasureLine line = *this;
    line.x1 = finiteOr0(x1);
    line.y1 = finiteOr0(y1);
    line.x2 = finiteOr0(x2);
    line.y2 = finiteOr0(y2);
    // Liang–Barsky against the unit square.
    const double dx = line.x2 - line.x1;
    const double dy = line.y2 - line.y1;
    double t0 = 0;
    double t1 = 1;
    bool inside = true;
    // p tells how fast the line runs towards an edge and q how far its start lies inside it. A
    // negative p means the line enters there and raises t0, a positive one means it leaves and
    // lowers t1. With p at 0 the line runs parallel to the edge, and a negative q puts it wholly
    // outside.
    const auto edge = [&](double p, double q) {
        if (p == 0) {
            if (q < 0)
                inside = false;
            return;
        }
        const double r = q / p;
        if (p < 0)
            t0 = std::max(t0, r);
        else
            t1 = std::min(t1, r);
    };
    // Left, right, top and bottom. A line from (-0.5, 0.5) to (0.5, 0.5) gets t0 = 0.5 from the
    // left edge and keeps t1 = 1, so it is cut to run from (0, 0.5) to (0.5, 0.5).
    edge(-dx, line.x1);
    edge(dx, 1 - line.x1);
    edge(-dy, line.y1);
    edge(dy, 1 - line.y1);
    if (inside && t0 <= t1) {
        // Both ends are worked out before either is stored, because each one starts from the old
        // x1 and y1.
        const double ax = line.x1 + t0 * dx, ay = line.y1 + t0 * dy;
        const double bx = line.x1 + t1 * dx, by = line.y1 + t1 * dy;
        line.x1 = ax;
        line.y1 = ay;
        line.x2 = bx;
        line.y2 = by;
    }
    // A line that misses the photo arrives here uncut: (1.2, 0.3) to (1.5, 0.6) becomes (1, 0.3)
    // to (1, 0.6). For a cut line this only removes rounding residue.
    const auto clamp = [](double v) { return std::clamp(v, 0.0, 1.0); };
    line.x1 = clamp(line.x1);
    line.y1 = clamp(line.y1);
    line.x2 = clamp(line.x2);
    line.y2 = clamp(line.y2);
    return line;
}

MeasurePhoto MeasurePhoto::withAttachment(Attachment value) const {
    MeasurePhoto copy = *this;
    copy.attachment = std::move(value);
    return copy;
}

MeasurePhoto MeasurePhoto::withLines(QList<MeasureLine> value) const {
    MeasurePhoto copy = *this;
    copy.lines = std::move(value);
    return copy;
}

double MeasureSheet::totalArea() const {
    double sum = 0.0;
    for (const MeasureItem& item : items)
        sum += item.areaM2();
    // Adding rounded areas can leave binary residue, as 0.1 + 0.2 does, so the sum is rounded
    // again.
    return fix2(sum);
}

MeasureSheet MeasureSheet::withName(QString value) const {
    MeasureSheet copy = *this;
    copy.name = std::move(value);
    return copy;
}

MeasureSheet MeasureSheet::withDescription(QString value) const {
    MeasureSheet copy = *this;
    copy.description = std::move(value);
    return copy;
}

MeasureSheet MeasureSheet::withItems(QList<MeasureItem> value) const {
    MeasureSheet copy = *this;
    copy.items = std::move(value);
    return copy;
}

MeasureSheet MeasureSheet::withPhotos(QList<MeasurePhoto> value) const {
    MeasureSheet copy = *this;
    copy.photos = std::move(value);
    return copy;
}

MeasureSheet newMeasureSheet(int year, int month, QString authorName) {
    MeasureSheet sheet;
    sheet.id = newId();
    sheet.year = year;
    sheet.month = month;
    sheet.items = {MeasureItem::empty()};
    sheet.createdByName = std::move(authorName);
    return sheet;
}

// A sheet that still has only its blank first surface comes out with no items.
MeasureSheet sheetToSave(const MeasureSheet& sheet) {
    QList<MeasureItem> kept;
    for (const MeasureItem& item : sheet.items)
        if (item.isFilled())
            kept.append(item);
    return sheet.withItems(kept);
}

SideInput parseSide(const QString& text) {
    QString plain = text.trimmed();
    // Blank text is no problem and gives 0, the same result as a typed 0.
    if (plain.isEmpty())
        return {};
    // "2,5" is read as 2.5 and "1,234" as 1.234. Since a comma is never a thousands separator,
    // "1.234,5" ends up with two points and is not a number.
    plain.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double value = QLocale::c().toDouble(plain, &ok);
    // The conversion accepts words such as "inf" and "nan", so a successful one can still be
    // unusable.
    if (!ok || !std::isfinite(value))
        return {0, SideInput::Problem::NotANumber};
    if (value < 0)
        return {0, SideInput::Problem::Negative};
    if (value > kMaxSideM)
        return {0, SideInput::Problem::TooLarge};
    return {value, SideInput::Problem::None};
}

QString shortDecimal(double value) {
    if (!std::isfinite(value))
        value = 0;
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::OmitGroupSeparator);
    QString text = c.toString(value, 'f', QLocale::FloatingPointShortest);
    // 8 is written as "8" and needs the fraction added. This comes before the sign check, so
    // negative zero has just one spelling to look for.
    if (!text.contains(QLatin1Char('.')))
        text += QStringLiteral(".0");
    if (text == QLatin1String("-0.0"))
        text = QStringLiteral("0.0");
    return text;
}

} // namespace ostrelo
