#pragma once

#include "core/preferences/preference_controllers.h"
#include "core/reactive/coalesced_call.h"
#include "core/utils/clock.h"
#include "core/widgets/value_list_model.h"
#include "core/widgets/view_model.h"
#include "features/entries/domain/work_entry.h"
#include "features/sitelog/presentation/month_calendar_items.h"
#include "features/sites/domain/site.h"

#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <memory>

namespace ostrelo {

// The month calendar sheet: the shown month with its day totals as a grid (Monday first), the
// summary line, the selected day and its entries. Watches the sites and entries only while
// shown (from show() to hide()).
class MonthCalendarViewModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int year READ year NOTIFY changed)
    Q_PROPERTY(int month READ month NOTIFY changed)
    Q_PROPERTY(QString monthLabel READ monthLabel NOTIFY changed)
    Q_PROPERTY(QString summaryText READ summaryText NOTIFY changed)
    Q_PROPERTY(bool canGoNext READ canGoNext NOTIFY changed)
    Q_PROPERTY(QStringList weekdayLabels READ weekdayLabels NOTIFY changed)
    Q_PROPERTY(QAbstractItemModel* cells READ cellModel CONSTANT)
    Q_PROPERTY(int selectedDay READ selectedDay NOTIFY changed)
    Q_PROPERTY(QString selectedTitle READ selectedTitle NOTIFY changed)
    Q_PROPERTY(QAbstractItemModel* rows READ rowModel CONSTANT)
    Q_PROPERTY(int focusDay READ focusDay NOTIFY changed)
public:
    explicit MonthCalendarViewModel(QObject* parent = nullptr);
    ~MonthCalendarViewModel() override;
    void attach(Registry& registry) override;

    int year() const { return m_year; }
    int month() const { return m_month; }
    QString monthLabel() const { return m_monthLabel; }
    QString summaryText() const { return m_summaryText; }
    bool canGoNext() const;
    QStringList weekdayLabels() const { return m_weekdayLabels; }
    ValueListModel* cellModel() { return &m_cells; }
    ValueListModel* rowModel() { return &m_rows; }
    const ValueList<MonthCalendarCell>& cells() const { return m_cells; }
    const ValueList<MonthCalendarRow>& rows() const { return m_rows; }
    int selectedDay() const { return m_selectedDay; }
    QString selectedTitle() const { return m_selectedTitle; }
    int focusDay() const { return m_focusDay; }

    // Shows the month (no day selected) and starts watching; hide() stops watching.
    Q_INVOKABLE void show(int year, int month);
    Q_INVOKABLE void hide();
    Q_INVOKABLE void previousMonth();
    // Does nothing while the current month is shown.
    Q_INVOKABLE void nextMonth();
    // Selects a day that has a total; a day without one is not selectable.
    Q_INVOKABLE void select(int day);
    // The keyboard: moves the focused day by `days` (within the month) and shows it.
    Q_INVOKABLE void moveFocus(int days);
    // The keyboard's Enter: selects the focused day.
    Q_INVOKABLE void selectFocused();

signals:
    void changed();

private:
    void setShownMonth(QDate first);
    void refresh();

    Registry* m_registry = nullptr;
    std::shared_ptr<const Clock> m_clock;
    std::shared_ptr<LocaleController> m_locale;
    SourceHandle<AsyncValue<QList<Site>>> m_sites;
    SourceHandle<AsyncValue<QList<WorkEntry>>> m_entries;
    ValueList<MonthCalendarCell> m_cells;
    ValueList<MonthCalendarRow> m_rows;

    int m_year = 0;
    int m_month = 0;
    int m_selectedDay = 0; // 0: none
    int m_focusDay = 1;
    bool m_keyboard = false; // the arrows were used: the focused day is marked
    CoalescedCall m_refreshSoon{this, [this] { refresh(); }};
    QMap<int, int> m_minutesByDay;

    QString m_monthLabel;
    QString m_summaryText;
    QStringList m_weekdayLabels;
    QString m_selectedTitle;
};

} // namespace ostrelo
