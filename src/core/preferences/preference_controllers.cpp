/*
 * Keeps the current language, theme mode and guide state in memory and passes changes on to the
 * preferences service. The constructors read the stored values once; after that the getters answer
 * from the members, not from the store. A change from QML goes through a setter that starts the
 * matching task and gives it to a shared helper, while C++ callers can await the task themselves
 * and receive the exception of a failed write.
 */
#include "core/preferences/preference_controllers.h"

namespace ostrelo {

namespace {
// Runs a preference write started from QML, where nobody can await it. A failed write only
// means the choice is not remembered at the next start; the choice itself already applies.
void detach(QCoro::Task<void> task) {
    // A failure ends here as a warning in Qt's default log category, not in the developer log's.
    task.then([] {},
              [](const std::exception& error) {
                  qWarning("a preference could not be stored: %s", error.what());
              });
}
} // namespace

// The language is read through m_preferences because the parameter has already been moved from;
// this relies on m_preferences being declared before m_language.
LocaleController::LocaleController(std::shared_ptr<PreferencesService> preferences)
    : m_preferences(std::move(preferences))
    , m_language(m_preferences->readLocale().value_or(QStringLiteral("de"))) {}

QCoro::Task<void> LocaleController::set(QString language) {
    if (language != m_language) {
        // Assigned before the signal, because handlers read the new value through language().
        m_language = language;
        emit languageChanged();
    }
    // Written even when the language is unchanged: with nothing stored the current language is
    // "de", and set("de") then emits no signal but still stores "de".
    QCoro::Task<void> writing = m_preferences->writeLocale(language);
    co_await std::move(writing);
}

void LocaleController::setLanguage(const QString& language) {
    detach(set(language));
}

ThemeModeController::ThemeModeController(std::shared_ptr<PreferencesService> preferences)
    : m_preferences(std::move(preferences))
    , m_mode(m_preferences->readThemeMode()) {}

QCoro::Task<void> ThemeModeController::set(ThemeMode mode) {
    if (mode != m_mode) {
        m_mode = mode;
        emit modeChanged();
    }
    QCoro::Task<void> writing = m_preferences->writeThemeMode(mode);
    co_await std::move(writing);
}

void ThemeModeController::setMode(const QString& name) {
    // An unknown name is not rejected: setMode("blue") selects Light and stores "light".
    detach(set(themeModeFromName(name)));
}

GuideDismissed::GuideDismissed(std::shared_ptr<PreferencesService> preferences)
    : m_preferences(std::move(preferences))
    , m_dismissed(m_preferences->readGuide()) {}

QCoro::Task<void> GuideDismissed::set(bool dismissed) {
    if (dismissed != m_dismissed) {
        m_dismissed = dismissed;
        emit dismissedChanged();
    }
    QCoro::Task<void> writing = m_preferences->writeGuide(dismissed);
    co_await std::move(writing);
}

void GuideDismissed::setDismissed(bool dismissed) {
    detach(set(dismissed));
}

} // namespace ostrelo
