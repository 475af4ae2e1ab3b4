#pragma once

#include "core/widgets/view_model.h"

#include <QDate>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <memory>

namespace ostrelo {

class Clock;

// One cell of a month grid; leading cells before the 1st are blank (no date).
struct MonthGridCell {
    QDate date; // invalid for a blank cell
    bool operator==(const MonthGridCell&) const = default;
};

// The cells of a month laid out in weeks starting on Monday: as many blanks as the weekday
// of the 1st (Monday 0 … Sunday 6), then one cell per day.
QList<MonthGridCell> monthGridCells(int year, int month);

// Clamps a date into [minimum, maximum]; an invalid bound is no bound.
QDate clampDate(QDate date, QDate minimum, QDate maximum);

// The state behind the date and date-range pickers: the shown month, the selected day (or
// range), the bounds, today, and the keyboard moves. Dates travel as ISO text
// ("2027-03-15") between QML and C++.
class DatePickerModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString language READ language WRITE setLanguage NOTIFY languageChanged)
    Q_PROPERTY(QString minimumDate READ minimumDate WRITE setMinimumDate NOTIFY boundsChanged)
    Q_PROPERTY(QString maximumDate READ maximumDate WRITE setMaximumDate NOTIFY boundsChanged)
    Q_PROPERTY(bool rangeMode READ rangeMode WRITE setRangeMode NOTIFY changed)
    Q_PROPERTY(QString selected READ selected NOTIFY changed)
    Q_PROPERTY(QString rangeStart READ rangeStart NOTIFY changed)
    Q_PROPERTY(QString rangeEnd READ rangeEnd NOTIFY changed)
    Q_PROPERTY(bool complete READ isComplete NOTIFY changed)
    Q_PROPERTY(int year READ year NOTIFY changed)
    Q_PROPERTY(int month READ month NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString selectedLabel READ selectedLabel NOTIFY changed)
    Q_PROPERTY(QStringList weekdayLabels READ weekdayLabels NOTIFY languageChanged)
    Q_PROPERTY(QVariantList cells READ cells NOTIFY changed)
    Q_PROPERTY(bool canGoBack READ canGoBack NOTIFY changed)
    Q_PROPERTY(bool canGoForward READ canGoForward NOTIFY changed)

public:
    explicit DatePickerModel(QObject* parent = nullptr);
    void attach(Registry& registry) override;
    // For tests and callers without a registry.
    void setToday(QDate today);

    QString language() const { return m_language; }
    void setLanguage(const QString& language);
    QString minimumDate() const;
    void setMinimumDate(const QString& iso);
    QString maximumDate() const;
    void setMaximumDate(const QString& iso);
    bool rangeMode() const { return m_rangeMode; }
    void setRangeMode(bool on);

    QString selected() const;
    QString rangeStart() const;
    QString rangeEnd() const;
    // A single date is always complete; a range once both ends are chosen.
    bool isComplete() const;
    int year() const { return m_shown.year(); }
    int month() const { return m_shown.month(); }
    QString title() const;
    QString selectedLabel() const;
    QStringList weekdayLabels() const;
    QVariantList cells() const;
    bool canGoBack() const;
    bool canGoForward() const;

    // Starts at a date (clamped into the bounds; today when the text is not a date).
    Q_INVOKABLE void reset(const QString& iso);
    Q_INVOKABLE void resetRange(const QString& startIso, const QString& endIso);
    // Moves the cursor by days (arrow keys) or months (Page Up/Down), staying in bounds.
    Q_INVOKABLE void moveDays(int days);
    Q_INVOKABLE void moveMonths(int months);
    // Shows another month without moving the cursor.
    Q_INVOKABLE void showMonth(int delta);
    // Picks a day: in range mode the first pick starts a range, the second ends it (an end
    // before the start starts over from it).
    Q_INVOKABLE void pick(const QString& iso);
    // The day the keyboard cursor is on.
    Q_INVOKABLE QString cursor() const;

    QDate cursorDate() const { return m_cursor; }

signals:
    void languageChanged();
    void boundsChanged();
    void changed();

private:
    bool allowed(QDate date) const;
    void moveCursorTo(QDate date);

    std::shared_ptr<const Clock> m_clock;
    QDate m_today;
    QString m_language = QStringLiteral("de");
    QDate m_minimum;
    QDate m_maximum;
    bool m_rangeMode = false;
    QDate m_shown;  // first day of the shown month
    QDate m_cursor; // the selected day, or in range mode the keyboard position
    QDate m_start;
    QDate m_end;
};

} // namespace ostrelo
