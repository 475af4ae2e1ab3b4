#pragma once

#include <QObject>
#include <QPointer>
#include <memory>

class QQmlEngine;
class QTranslator;

namespace ostrelo {

class LocaleController;

// Follows the locale controller: installs the catalogue of the language (German for any
// unsupported one) plus Qt's own texts, and retranslates the QML engine at once.
class LanguageManager : public QObject {
    Q_OBJECT
public:
    LanguageManager(std::shared_ptr<LocaleController> locale, QQmlEngine* engine,
                    QObject* parent = nullptr);
    ~LanguageManager() override;

    void apply(const QString& language);

private:
    std::shared_ptr<LocaleController> m_locale;
    QPointer<QQmlEngine> m_engine;
    std::shared_ptr<QTranslator> m_catalogue;
    std::unique_ptr<QTranslator> m_qtTexts;
};

} // namespace ostrelo
