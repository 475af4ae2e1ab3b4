#pragma once

#include "core/reactive/source_handle.h"
#include "core/widgets/view_model.h"
#include "features/calendar/domain/appointment.h"

#include <QDate>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace ostrelo {

// The calendar's month card: the visible month with its grid (weekday initials, Monday
// first; empty cells outside the month; each day with its number of appointments), the
// selected date, stepping by months and moving the selection by keys.
class CalendarViewModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString monthTitle READ monthTitle NOTIFY monthChanged)
    Q_PROPERTY(QStringList weekdays READ weekdays CONSTANT)
    // 7 × rows cells: {day (0 outside the month), iso, count, selected, today}.
    Q_PROPERTY(QVariantList cells READ cells NOTIFY cellsChanged)
    Q_PROPERTY(int rows READ rows NOTIFY monthChanged)
    Q_PROPERTY(QString selectedIso READ selectedIso NOTIFY selectionChanged)
    Q_PROPERTY(int visibleYear READ visibleYear NOTIFY monthChanged)
    Q_PROPERTY(int visibleMonth READ visibleMonth NOTIFY monthChanged)
public:
    explicit CalendarViewModel(QObject* parent = nullptr);
    void attach(Registry& registry) override;

    QString monthTitle() const;
    QStringList weekdays() const;
    QVariantList cells() const { return m_cells; }
    int rows() const { return monthGrid(m_month.year(), m_month.month()).rows; }
    QString selectedIso() const { return m_selected.toString(Qt::ISODate); }
    int visibleYear() const { return m_month.year(); }
    int visibleMonth() const { return m_month.month(); }
    QDate selected() const { return m_selected; }

    // Shows the month `delta` months away; the selection stays.
    Q_INVOKABLE void stepMonth(int delta);
    // Selects a date (ISO); the visible month follows when the date lies outside it.
    Q_INVOKABLE void select(const QString& iso);
    // Moves the selection by days (arrow keys) or months (page keys).
    Q_INVOKABLE void moveDays(int days);
    Q_INVOKABLE void moveMonths(int months);

signals:
    void monthChanged();
    void cellsChanged();
    void selectionChanged();

private:
    void watchCounts();
    void rebuild();
    void selectDate(QDate date);

    Registry* m_registry = nullptr;
    QDate m_month; // its first day
    QDate m_selected;
    QDate m_today;
    SourceHandle<QMap<int, int>> m_counts;
    QVariantList m_cells;
};

} // namespace ostrelo
