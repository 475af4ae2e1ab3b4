#pragma once

#include "core/widgets/view_model.h"

#include <QDate>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace ostrelo {

// The month page of a date picker: the shown month with its label and day cells, the chosen
// day, and the bounds no choice leaves. Dates cross to QML as ISO texts ("2027-03-15"), so
// that no time zone can move them.
class DatePickerModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString selected READ selected WRITE setSelected NOTIFY changed)
    Q_PROPERTY(QString first READ first WRITE setFirst NOTIFY changed)
    Q_PROPERTY(QString last READ last WRITE setLast NOTIFY changed)
    Q_PROPERTY(int year READ year NOTIFY changed)
    Q_PROPERTY(int month READ month NOTIFY changed)
    Q_PROPERTY(QString monthLabel READ monthLabel NOTIFY changed)
    Q_PROPERTY(QString selectedLabel READ selectedLabel NOTIFY changed)
    Q_PROPERTY(QStringList weekdayInitials READ weekdayInitials NOTIFY changed)
    // Empty cells before the first day (the week starts on Monday).
    Q_PROPERTY(int leadingBlanks READ leadingBlanks NOTIFY changed)
    // One map per day of the shown month: day, iso, enabled, selected, today.
    Q_PROPERTY(QVariantList days READ days NOTIFY changed)
    Q_PROPERTY(bool canShowPrevious READ canShowPrevious NOTIFY changed)
    Q_PROPERTY(bool canShowNext READ canShowNext NOTIFY changed)
public:
    explicit DatePickerModel(QObject* parent = nullptr);
    void attach(Registry& registry) override;

    QString selected() const { return iso(m_selected); }
    void setSelected(const QString& date);
    QString first() const { return iso(m_first); }
    void setFirst(const QString& date);
    QString last() const { return iso(m_last); }
    void setLast(const QString& date);
    int year() const { return m_shown.year(); }
    int month() const { return m_shown.month(); }
    QString monthLabel() const;
    QString selectedLabel() const;
    QStringList weekdayInitials() const;
    int leadingBlanks() const;
    QVariantList days() const;
    bool canShowPrevious() const;
    bool canShowNext() const;

    Q_INVOKABLE void showPrevious();
    Q_INVOKABLE void showNext();
    // Moves the chosen day by `days` (kept within the bounds); the page follows it.
    Q_INVOKABLE void moveSelection(int days);
    // Moves the chosen day by whole months, keeping the day where the month has it.
    Q_INVOKABLE void moveSelectionMonths(int months);

    void setToday(QDate today);
    QDate selectedDate() const { return m_selected; }
    QDate shownMonth() const { return m_shown; }

signals:
    void changed();

private:
    static QString iso(QDate date) { return date.isValid() ? date.toString(Qt::ISODate) : QString(); }
    QDate clamp(QDate date) const;
    void select(QDate date);

    QDate m_selected;
    QDate m_first;
    QDate m_last;
    QDate m_shown; // the first of the shown month
    QDate m_today;
};

} // namespace ostrelo
