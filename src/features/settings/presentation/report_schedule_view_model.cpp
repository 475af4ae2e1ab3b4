/*
 * Backs the report schedule form: it loads the stored schedule, holds the edits and saves them.
 * attach fetches the sources and starts the first load; the setters then change m_schedule field
 * by field, and save checks the recipient before handing a copy to the controller. The loading,
 * failed and saving flags decide which calls are let through. Both coroutines check that the model
 * still exists after their await.
 */
#include "features/settings/presentation/report_schedule_view_model.h"

#include "core/l10n/texts.h"
#include "core/preferences/preferences_sources.h"
#include "core/utils/formatting.h"
#include "features/auth/data/auth_sources.h"
#include "features/settings/data/settings_sources.h"
#include "features/settings/domain/report_schedule.h"

#include <QDate>
#include <QPointer>
#include <algorithm>

namespace ostrelo {

void ReportScheduleViewModel::attach(Registry& registry) {
    m_viewer = registry.read(currentUser);
    m_repository = registry.read(reportScheduleRepository);
    m_controller = ControllerHandle<ReportScheduleController>(registry, reportScheduleController);
    m_locale = registry.read(localeController);
    load();
}

// The entry at index 0 is day 1, so a day is its index plus one; the range matches the clamp in
// setSendDay.
QStringList ReportScheduleViewModel::dayOptions() {
    QStringList days;
    for (int day = 1; day <= 28; ++day)
        days << QStringLiteral("%1.").arg(day);
    return days;
}

// Here the index equals the hour. The number is padded to two digits, so 8 becomes "08:00".
QStringList ReportScheduleViewModel::hourOptions() {
    QStringList hours;
    for (int hour = 0; hour <= 23; ++hour)
        hours << QStringLiteral("%1:00").arg(hour, 2, 10, QLatin1Char('0'));
    return hours;
}

QStringList ReportScheduleViewModel::weekdayNames(const QString& language) {
    QStringList names;
    // 1 January 2024 was a Monday, so the names run from Monday to Sunday; index 0 belongs to
    // weekly day 1.
    const QDate monday(2024, 1, 1);
    for (int day = 0; day < 7; ++day)
        names << weekdayNameFor(language, monday.addDays(day));
    return names;
}

void ReportScheduleViewModel::setLoading(bool on) {
    assignNotify(this, m_loading, on, &ReportScheduleViewModel::loadingChanged);
}

void ReportScheduleViewModel::setLoadFailed(bool on) {
    assignNotify(this, m_loadFailed, on, &ReportScheduleViewModel::loadFailedChanged);
}

void ReportScheduleViewModel::setSaving(bool on) {
    assignNotify(this, m_saving, on, &ReportScheduleViewModel::savingChanged);
}

// The error is cleared only when the switch really changed to off, as assignNotify tells whether
// the value was new.
void ReportScheduleViewModel::setEnabled(bool on) {
    if (assignNotify(this, m_schedule.enabled, on, &ReportScheduleViewModel::enabledChanged) && !on)
        // Off, the recipient need not pass.
        assignNotify(this, m_recipientError, QString(),
                     &ReportScheduleViewModel::recipientErrorChanged);
}

void ReportScheduleViewModel::setSendDay(int day) {
    assignNotify(this, m_schedule.sendDay, std::clamp(day, 1, 28),
                 &ReportScheduleViewModel::sendDayChanged);
}

void ReportScheduleViewModel::setSendHour(int hour) {
    assignNotify(this, m_schedule.sendHour, std::clamp(hour, 0, 23),
                 &ReportScheduleViewModel::sendHourChanged);
}

// The text is kept as typed, blanks at the ends included. Typing can clear an error but not raise
// one; that is left to save.
void ReportScheduleViewModel::setRecipient(const QString& text) {
    assignNotify(this, m_schedule.recipient, text, &ReportScheduleViewModel::recipientChanged);
    // A field marked wrong is checked again as it is corrected.
    if (!m_recipientError.isEmpty() && isReportRecipient(text))
        assignNotify(this, m_recipientError, QString(),
                     &ReportScheduleViewModel::recipientErrorChanged);
}

void ReportScheduleViewModel::setWeeklyEnabled(bool on) {
    assignNotify(this, m_schedule.weeklyEnabled, on,
                 &ReportScheduleViewModel::weeklyEnabledChanged);
}

void ReportScheduleViewModel::setWeeklyDay(int day) {
    assignNotify(this, m_schedule.weeklyDay, std::clamp(day, 1, 7),
                 &ReportScheduleViewModel::weeklyDayChanged);
}

void ReportScheduleViewModel::setToForemen(bool on) {
    assignNotify(this, m_schedule.toForemen, on, &ReportScheduleViewModel::toForemenChanged);
}

// Replaces the whole schedule before the first signal, so a handler that reads another property
// already sees its new value. Signals go out just for the fields that differ.
void ReportScheduleViewModel::show(const ReportSchedule& schedule) {
    const ReportSchedule before = m_schedule;
    m_schedule = schedule;
    if (before.enabled != schedule.enabled)
        emit enabledChanged();
    if (before.sendDay != schedule.sendDay)
        emit sendDayChanged();
    if (before.sendHour != schedule.sendHour)
        emit sendHourChanged();
    if (before.recipient != schedule.recipient)
        emit recipientChanged();
    if (before.weeklyEnabled != schedule.weeklyEnabled)
        emit weeklyEnabledChanged();
    if (before.weeklyDay != schedule.weeklyDay)
        emit weeklyDayChanged();
    if (before.toForemen != schedule.toForemen)
        emit toForemenChanged();
}

// Not during a save, since the loaded values would replace the form's while the save is still
// under way.
void ReportScheduleViewModel::load() {
    if (!m_repository || m_saving)
        return;
    doLoad();
}

QCoro::Task<void> ReportScheduleViewModel::doLoad() {
    QPointer<ReportScheduleViewModel> self(this);
    // A copy of the shared pointer keeps the repository alive during the await, even if the model
    // goes away.
    auto repository = m_repository;
    setLoading(true);
    setLoadFailed(false);
    ReportSchedule shown = m_schedule;
    // The signed-in user's email is the suggestion shown until the answer arrives, and it stays
    // when the load fails or no schedule is stored.
    shown.recipient = m_viewer ? m_viewer->email : QString();
    show(shown);
    StoredReportSchedule stored;
    bool failed = false;
    try {
        QCoro::Task<StoredReportSchedule> reading = repository->load();
        stored = co_await std::move(reading);
    } catch (...) {
        failed = true;
    }
    // This has to come before the failure is handled too, since both branches change members.
    if (!self)
        co_return;
    if (failed) {
        setLoadFailed(true);
    } else {
        // Remembered for save, which passes it on as `weekly`, so the weekly settings are written
        // only where the backend keeps them.
        assignNotify(this, m_weeklySupported, stored.weeklySupported,
                     &ReportScheduleViewModel::weeklySupportedChanged);
        if (stored.schedule)
            show(*stored.schedule);
    }
    // Comes last because save is refused while loading; by now the fields hold what was stored.
    setLoading(false);
}

void ReportScheduleViewModel::save() {
    // After a failed load the form does not show the stored schedule, so saving it could overwrite
    // that with unrelated values. A new load that succeeds lifts the block.
    if (!m_controller || m_loading || m_loadFailed || m_saving)
        return;
    // A schedule that is switched off may be saved with an empty or unfinished recipient.
    const bool passes = !m_schedule.enabled || isReportRecipient(m_schedule.recipient);
    // Runs on success as well, which removes an error left from an earlier attempt.
    assignNotify(this, m_recipientError,
                 passes ? QString() : Texts::current().text(QT_TRANSLATE_NOOP("Texts", "Required")),
                 &ReportScheduleViewModel::recipientErrorChanged);
    if (!passes)
        return;
    // Without a locale controller the language is empty, which reportLanguage turns into "de".
    doSave(m_schedule, reportLanguage(m_locale ? m_locale->language() : QString()),
           m_weeklySupported);
}

QCoro::Task<void> ReportScheduleViewModel::doSave(ReportSchedule schedule, QString language,
                                                  bool weekly) {
    QPointer<ReportScheduleViewModel> self(this);
    // Holds the controller until the save is over, independent of the model's own handle.
    auto controller = m_controller.shared();
    setSaving(true);
    QCoro::Task<bool> saving = controller->save(schedule, language, weekly);
    const bool saved = co_await std::move(saving);
    if (!self)
        co_return;
    // Reset before the message goes out, so a handler finds the form ready for another save. A
    // failed save keeps the edits in place.
    setSaving(false);
    emit message(Texts::current().text(saved ? QT_TRANSLATE_NOOP("Texts", "Report schedule saved.")
                                             : QT_TRANSLATE_NOOP("Texts", "Something went wrong")));
}

} // namespace ostrelo
