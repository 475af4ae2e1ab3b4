#pragma once

#include "core/preferences/preferences_service.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <qcoro/qcorotask.h>

namespace ostrelo {

// The current interface language. `set` makes the new language current at once (every text
// switches), then stores it; a failing write keeps the language for this run.
class LocaleController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("provided by the application")
    Q_PROPERTY(QString language READ language NOTIFY languageChanged)
public:
    explicit LocaleController(std::shared_ptr<PreferencesService> preferences);

    QString language() const { return m_language; }
    QCoro::Task<void> set(QString language);
    // For QML: switches and stores without waiting; a failed write is only logged.
    Q_INVOKABLE void setLanguage(const QString& language);

signals:
    void languageChanged();

private:
    std::shared_ptr<PreferencesService> m_preferences;
    QString m_language;
};

// The current theme mode, with the same "current first, then stored" rule.
class ThemeModeController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("provided by the application")
    Q_PROPERTY(QString mode READ modeName NOTIFY modeChanged)
public:
    explicit ThemeModeController(std::shared_ptr<PreferencesService> preferences);

    ThemeMode mode() const { return m_mode; }
    QString modeName() const { return toName(m_mode); }
    QCoro::Task<void> set(ThemeMode mode);
    Q_INVOKABLE void setMode(const QString& name);

signals:
    void modeChanged();

private:
    std::shared_ptr<PreferencesService> m_preferences;
    ThemeMode m_mode;
};

// Whether the getting-started guide was hidden, with the same "current first, then stored"
// rule: hiding it takes effect at once, and the choice survives restarts.
class GuideDismissed : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("provided by the application")
    Q_PROPERTY(bool dismissed READ dismissed NOTIFY dismissedChanged)
public:
    explicit GuideDismissed(std::shared_ptr<PreferencesService> preferences);

    bool dismissed() const { return m_dismissed; }
    QCoro::Task<void> set(bool dismissed);
    Q_INVOKABLE void setDismissed(bool dismissed);

signals:
    void dismissedChanged();

private:
    std::shared_ptr<PreferencesService> m_preferences;
    bool m_dismissed;
};

} // namespace ostrelo
