#pragma once

#include "core/preferences/preference_controllers.h"
#include "core/widgets/assign_notify.h"
#include "core/widgets/view_model.h"
#include "features/auth/domain/app_user.h"
#include "features/settings/data/report_schedule_controller.h"
#include "features/settings/data/report_schedule_repository.h"

#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <memory>

namespace ostrelo {

// The report schedule card of the settings: loads the company's schedule once when it is
// shown (and again on "Retry loading schedule"), keeps the values while they are changed and
// saves them with "Save". The weekly settings are offered only where the backend keeps them.
class ReportScheduleViewModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    Q_PROPERTY(bool loadFailed READ loadFailed NOTIFY loadFailedChanged)
    Q_PROPERTY(bool saving READ saving NOTIFY savingChanged)
    Q_PROPERTY(bool weeklySupported READ weeklySupported NOTIFY weeklySupportedChanged)
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
    // 1–28 and 0–23; the choices' indexes are the day − 1 and the hour.
    Q_PROPERTY(int sendDay READ sendDay WRITE setSendDay NOTIFY sendDayChanged)
    Q_PROPERTY(int sendHour READ sendHour WRITE setSendHour NOTIFY sendHourChanged)
    Q_PROPERTY(QString recipient READ recipient WRITE setRecipient NOTIFY recipientChanged)
    // "Required" while the recipient does not pass the last save's check; else empty.
    Q_PROPERTY(QString recipientError READ recipientError NOTIFY recipientErrorChanged)
    Q_PROPERTY(
        bool weeklyEnabled READ weeklyEnabled WRITE setWeeklyEnabled NOTIFY weeklyEnabledChanged)
    // 1 = Monday … 7 = Sunday.
    Q_PROPERTY(int weeklyDay READ weeklyDay WRITE setWeeklyDay NOTIFY weeklyDayChanged)
    Q_PROPERTY(bool toForemen READ toForemen WRITE setToForemen NOTIFY toForemenChanged)
    // "1." … "28." and "00:00" … "23:00".
    Q_PROPERTY(QStringList dayOptions READ dayOptions CONSTANT)
    Q_PROPERTY(QStringList hourOptions READ hourOptions CONSTANT)
public:
    explicit ReportScheduleViewModel(QObject* parent = nullptr)
        : ViewModel(parent) {}
    void attach(Registry& registry) override;

    bool loading() const { return m_loading; }
    bool loadFailed() const { return m_loadFailed; }
    bool saving() const { return m_saving; }
    bool weeklySupported() const { return m_weeklySupported; }
    bool enabled() const { return m_schedule.enabled; }
    void setEnabled(bool on);
    int sendDay() const { return m_schedule.sendDay; }
    void setSendDay(int day);
    int sendHour() const { return m_schedule.sendHour; }
    void setSendHour(int hour);
    QString recipient() const { return m_schedule.recipient; }
    void setRecipient(const QString& text);
    QString recipientError() const { return m_recipientError; }
    bool weeklyEnabled() const { return m_schedule.weeklyEnabled; }
    void setWeeklyEnabled(bool on);
    int weeklyDay() const { return m_schedule.weeklyDay; }
    void setWeeklyDay(int day);
    bool toForemen() const { return m_schedule.toForemen; }
    void setToForemen(bool on);
    static QStringList dayOptions();
    static QStringList hourOptions();

    // The weekday names of a language, Monday first.
    Q_INVOKABLE static QStringList weekdayNames(const QString& language);
    // Reads the schedule again (the retry after a failed load).
    Q_INVOKABLE void load();
    // Checks the recipient while the mails are on; then stores the schedule and answers with
    // `message`: "Report schedule saved." or "Something went wrong". Ignored while loading or
    // saving.
    Q_INVOKABLE void save();

    ReportSchedule schedule() const { return m_schedule; }

signals:
    void loadingChanged();
    void loadFailedChanged();
    void savingChanged();
    void weeklySupportedChanged();
    void enabledChanged();
    void sendDayChanged();
    void sendHourChanged();
    void recipientChanged();
    void recipientErrorChanged();
    void weeklyEnabledChanged();
    void weeklyDayChanged();
    void toForemenChanged();
    void message(const QString& text);

private:
    QCoro::Task<void> doLoad();
    QCoro::Task<void> doSave(ReportSchedule schedule, QString language, bool weekly);
    void show(const ReportSchedule& schedule);
    void setLoading(bool on);
    void setLoadFailed(bool on);
    void setSaving(bool on);

    std::optional<AppUser> m_viewer;
    std::shared_ptr<LocaleController> m_locale;
    std::shared_ptr<ReportScheduleRepository> m_repository;
    ControllerHandle<ReportScheduleController> m_controller;
    ReportSchedule m_schedule;
    QString m_recipientError;
    bool m_loading = true;
    bool m_loadFailed = false;
    bool m_saving = false;
    bool m_weeklySupported = false;
};

} // namespace ostrelo
