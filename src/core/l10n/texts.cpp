/*
 * Looks up texts in an explicit language, independent of the translators installed in the
 * application. Catalogues come from a per-thread cache, and a text without a translation falls
 * back to its source.
 */
#include "core/l10n/texts.h"

#include "core/l10n/language.h"

#include <QHash>
#include <QTranslator>

namespace ostrelo {

std::shared_ptr<QTranslator> loadCatalogue(const QString& language) {
    auto translator = std::make_shared<QTranslator>();
    if (!translator->load(QStringLiteral(":/i18n/ostrelo_%1.qm").arg(language)))
        return nullptr;
    return translator;
}

Texts Texts::forLanguage(const QString& language) {
    const QString code = supportedLanguageOrDefault(language);
    thread_local QHash<QString, std::shared_ptr<const QTranslator>> cache;
    // Tests for the key, not the pointer: a failed load is cached as null and not tried again on
    // this thread.
    if (!cache.contains(code))
        cache.insert(code, loadCatalogue(code));
    return Texts(code, cache.value(code));
}

Texts Texts::current() {
    return forLanguage(currentLanguage());
}

QString Texts::text(const char* source) const {
    if (m_translator) {
        const QString translated = m_translator->translate("Texts", source);
        if (!translated.isEmpty())
            return translated;
    }
    return QString::fromUtf8(source);
}

QString Texts::count(const char* source, int n) const {
    QString translated;
    if (m_translator)
        translated = m_translator->translate("Texts", source, nullptr, n);
    if (translated.isEmpty())
        translated = QString::fromUtf8(source);
    // The translator picks the plural form but leaves %n in place; "%n entries" with 3 becomes "3
    // entries" here.
    return translated.replace(QStringLiteral("%n"), QString::number(n));
}

} // namespace ostrelo
