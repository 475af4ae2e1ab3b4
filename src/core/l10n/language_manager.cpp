/*
 * Switches the application's language when the locale controller reports a change. Each switch
 * removes the old translators, installs the new ones, and updates the current language and default
 * locale before the QML engine refreshes its texts.
 */
#include "core/l10n/language_manager.h"

#include "core/l10n/language.h"
#include "core/l10n/texts.h"
#include "core/preferences/preference_controllers.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QQmlEngine>
#include <QTranslator>

namespace ostrelo {

LanguageManager::LanguageManager(std::shared_ptr<LocaleController> locale, QQmlEngine* engine,
                                 QObject* parent)
    : QObject(parent)
    , m_locale(std::move(locale))
    , m_engine(engine) {
    connect(m_locale.get(), &LocaleController::languageChanged, this,
            [this] { apply(m_locale->language()); });
    // The signal reports only later changes, so the language already chosen is applied here.
    apply(m_locale->language());
}

LanguageManager::~LanguageManager() {
    if (m_catalogue)
        QCoreApplication::removeTranslator(m_catalogue.get());
    if (m_qtTexts)
        QCoreApplication::removeTranslator(m_qtTexts.get());
}

void LanguageManager::apply(const QString& language) {
    const QString code = supportedLanguageOrDefault(language);
    if (m_catalogue)
        QCoreApplication::removeTranslator(m_catalogue.get());
    if (m_qtTexts)
        QCoreApplication::removeTranslator(m_qtTexts.get());

    m_catalogue = loadCatalogue(code);
    if (m_catalogue)
        QCoreApplication::installTranslator(m_catalogue.get());
    // Qt's own standard texts (dialog buttons and the like), where the system has them.
    m_qtTexts = std::make_unique<QTranslator>();
    // Looks for a file such as qt_de.qm; after a failed load the pointer is reset, so the next
    // switch has nothing to remove.
    if (m_qtTexts->load(QLocale(code), QStringLiteral("qt"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(m_qtTexts.get());
    else
        m_qtTexts.reset();

    setCurrentLanguage(code);
    QLocale::setDefault(QLocale(code));
    // Comes last because retranslate() re-evaluates bindings at once, and they must see the new
    // translators and language. The QPointer turns null when the engine is destroyed.
    if (m_engine) {
        m_engine->setUiLanguage(code);
        m_engine->retranslate();
    }
}

} // namespace ostrelo
