#pragma once

#include "core/domain/attachment.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <optional>

namespace ostrelo {

// What a measured side is. It only names the side; the area is always first × second.
enum class MeasureDimension { Length, Width, Height };

// "length", "width", "height".
QString dimensionName(MeasureDimension dimension);
// The dimension of that name (blanks around it ignored); `fallback` for an empty or
// unknown name.
MeasureDimension dimensionFromName(const QString& name, MeasureDimension fallback);

// The longest side a surface may have, in metres; a longer one is a typing mistake.
inline constexpr double kMaxSideM = 10000.0;

// x with exactly two fraction digits, read back (0.999 → 1.0; 1.005, stored just below,
// → 1.0). A value that is no finite number gives 0.
double fix2(double x);

// A side as it enters the arithmetic: a finite value from 0 up to kMaxSideM, else 0 (a
// stored row may hold anything; a total never becomes NaN or absurd).
double usableSide(double metres);

// One surface: two measured sides in metres.
struct MeasureItem {
    QString id;
    QString label;
    double lengthM = 0; // the first side, whatever `firstDimension` says
    double heightM = 0; // the second side
    MeasureDimension firstDimension = MeasureDimension::Length;
    MeasureDimension secondDimension = MeasureDimension::Height;

    // A new surface: a new id, no label, 0 × 0, length × height.
    static MeasureItem empty();

    // fix2(first × second) of the usable sides.
    double areaM2() const;
    // Has a side above 0 or a label that is not blank (an item without is not saved).
    bool isFilled() const;

    friend bool operator==(const MeasureItem&, const MeasureItem&) = default;
};

// A measuring line on a photo: its ends as fractions of the photo's width and height (0 to 1,
// origin top left), so that it stays on the same spot at every size the photo is shown at.
// The label is the measurement the user typed; nothing is computed from the picture.
struct MeasureLine {
    QString id;
    double x1 = 0;
    double y1 = 0;
    double x2 = 0;
    double y2 = 0;
    QString label;

    // The part of the line that lies on the photo; a line wholly beside it is moved onto its
    // nearest edge (its label is kept). Coordinates that are no numbers count as 0.
    MeasureLine clipped() const;

    friend bool operator==(const MeasureLine&, const MeasureLine&) = default;
};

// A photo of a sheet with its measuring lines in drawing order; its id is the attachment's.
struct MeasurePhoto {
    Attachment attachment;
    QList<MeasureLine> lines;

    QString id() const { return attachment.id; }
    MeasurePhoto withAttachment(Attachment value) const;
    MeasurePhoto withLines(QList<MeasureLine> value) const;

    friend bool operator==(const MeasurePhoto&, const MeasurePhoto&) = default;
};

// A measure sheet ("calculation") of a month: surfaces, their total, a description and
// annotated photos. Id, year, month and author never change after creation.
struct MeasureSheet {
    QString id;
    int year = 0;
    int month = 1;
    QString name;
    QString description;
    QList<MeasureItem> items;
    QList<MeasurePhoto> photos;
    QString createdByName;

    // fix2 of the sum of the items' areas, each rounded first.
    double totalArea() const;

    MeasureSheet withName(QString value) const;
    MeasureSheet withDescription(QString value) const;
    MeasureSheet withItems(QList<MeasureItem> value) const;
    MeasureSheet withPhotos(QList<MeasurePhoto> value) const;

    friend bool operator==(const MeasureSheet&, const MeasureSheet&) = default;
};

// A new sheet of that month: a new id, no name or description, one empty surface, no photos.
MeasureSheet newMeasureSheet(int year, int month, QString authorName);

// The sheet as it is stored: the items that are not filled dropped, order kept.
MeasureSheet sheetToSave(const MeasureSheet& sheet);

// A side as typed. Accepts a comma or a point as the decimal separator and blanks around.
struct SideInput {
    enum class Problem { None, NotANumber, Negative, TooLarge };
    double metres = 0; // 0 whenever there is a problem
    Problem problem = Problem::None;
};
SideInput parseSide(const QString& text);

// The shortest decimal form with a point and at least one fraction digit: 12.5, 8.0, 172.0.
QString shortDecimal(double value);

} // namespace ostrelo

Q_DECLARE_METATYPE(ostrelo::MeasureItem)
Q_DECLARE_METATYPE(ostrelo::MeasureLine)
Q_DECLARE_METATYPE(ostrelo::MeasurePhoto)
Q_DECLARE_METATYPE(ostrelo::MeasureSheet)
