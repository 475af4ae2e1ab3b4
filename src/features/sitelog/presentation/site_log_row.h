#pragma once

#include "core/domain/attachment.h"
#include "features/columns/domain/custom_column.h"
#include "features/entries/domain/work_entry.h"

#include <QDate>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>

namespace ostrelo {

class Texts;

// One shift of a site log row, ready to show.
struct SiteLogShiftLine {
    Q_GADGET
    Q_PROPERTY(QString initial MEMBER initial CONSTANT)
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(QString times MEMBER times CONSTANT)
    Q_PROPERTY(QString breakText MEMBER breakText CONSTANT)
    Q_PROPERTY(QString duration MEMBER duration CONSTANT)
    Q_PROPERTY(QString tableLine MEMBER tableLine CONSTANT)
    Q_PROPERTY(QString cardLine MEMBER cardLine CONSTANT)
    Q_PROPERTY(QString note MEMBER note CONSTANT)
    Q_PROPERTY(bool hasNote MEMBER hasNote CONSTANT)
public:
    QString initial;   // first letter of the trimmed name in capitals, "?" without a name
    QString name;      // the worker's name
    QString times;     // "07:00–16:30"
    QString breakText; // "Break 45min" / "Pause 45 Min." / "Pushimi 45 min"
    QString duration;  // the shift's minutes as hours and minutes
    QString tableLine; // "{start}–{end}  ·  Break {n}min  ·  {shift time}"
    QString cardLine;  // "{start}–{end}  ·  Break {n}min"
    QString note;
    bool hasNote = false; // the note is not blank

    friend bool operator==(const SiteLogShiftLine&, const SiteLogShiftLine&) = default;
};

// The value of one custom column on a row.
struct SiteLogCell {
    Q_GADGET
    Q_PROPERTY(QString columnId MEMBER columnId CONSTANT)
    Q_PROPERTY(QString label MEMBER label CONSTANT)
    Q_PROPERTY(QString value MEMBER value CONSTANT)
    Q_PROPERTY(QString text MEMBER text CONSTANT)
    Q_PROPERTY(bool hasValue MEMBER hasValue CONSTANT)
public:
    QString columnId;
    QString label;
    QString value; // trimmed; empty when there is none
    QString text;  // the table cell: the value, or "—" without one
    bool hasValue = false;

    friend bool operator==(const SiteLogCell&, const SiteLogCell&) = default;
};

// One entry of the site log as the table, the cards and the details page show it: every
// text already formatted in the interface language.
struct SiteLogRow {
    Q_GADGET
    Q_PROPERTY(QString entryId MEMBER id CONSTANT)
    Q_PROPERTY(QDate date MEMBER date CONSTANT)
    Q_PROPERTY(QString day MEMBER day CONSTANT)
    Q_PROPERTY(QString weekday MEMBER weekday CONSTANT)
    Q_PROPERTY(QString shortDate MEMBER shortDate CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString total MEMBER total CONSTANT)
    Q_PROPERTY(int totalMinutes MEMBER totalMinutes CONSTANT)
    Q_PROPERTY(QString description MEMBER description CONSTANT)
    Q_PROPERTY(bool hasDescription MEMBER hasDescription CONSTANT)
    Q_PROPERTY(QVariantList shifts READ shiftList CONSTANT)
    Q_PROPERTY(QVariantList cells READ cellList CONSTANT)
    Q_PROPERTY(QVariantList filledCells READ filledCellList CONSTANT)
    Q_PROPERTY(QStringList pills MEMBER pills CONSTANT)
    Q_PROPERTY(QVariantList photos READ photoList CONSTANT)
    Q_PROPERTY(int photoCount READ photoCount CONSTANT)
    Q_PROPERTY(QString createdByName MEMBER createdByName CONSTANT)
public:
    QString id;
    QDate date;
    QString day;       // day of the month, two digits
    QString weekday;   // full weekday name
    QString shortDate; // skeleton yMd
    QString title;     // "{weekday}, {short date}"
    QString total;     // the entry's minutes as hours and minutes
    int totalMinutes = 0;
    QString description;
    bool hasDescription = false;
    QList<SiteLogShiftLine> shiftLines;
    QList<SiteLogCell> cellValues; // one per column, in the columns' order
    QStringList pills;             // "{label}: {value}" for each column with a value
    QList<Attachment> photoItems;
    QString createdByName;

    QVariantList shiftList() const;
    QVariantList cellList() const;
    QVariantList filledCellList() const; // the cells with a value
    QVariantList photoList() const { return toVariantList(photoItems); }
    int photoCount() const { return int(photoItems.size()); }

    friend bool operator==(const SiteLogRow&, const SiteLogRow&) = default;
};

// "Break {n}min" in the language of `texts`.
QString breakLabel(int minutes, const Texts& texts);

// The rows of `entries`, in their order, with the values of `columns` (display order).
QList<SiteLogRow> siteLogRows(const QList<WorkEntry>& entries, const QList<CustomColumn>& columns,
                              const Texts& texts);

} // namespace ostrelo

Q_DECLARE_METATYPE(ostrelo::SiteLogShiftLine)
Q_DECLARE_METATYPE(ostrelo::SiteLogCell)
Q_DECLARE_METATYPE(ostrelo::SiteLogRow)
