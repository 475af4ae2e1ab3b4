/*
 * Keeps the process-wide interface language, checking each new code against the supported list
 * before storing it.
 */
#include "core/l10n/language.h"

namespace ostrelo {

namespace {
QString& current() {
    static QString language = QStringLiteral("de");
    return language;
}
} // namespace

const QStringList& supportedLanguages() {
    static const QStringList languages{QStringLiteral("de"), QStringLiteral("sq"),
                                       QStringLiteral("en")};
    return languages;
}

bool isSupportedLanguage(const QString& language) {
    return supportedLanguages().contains(language);
}

// The match is exact and case-sensitive: "en" stays "en", but "en_US" is not in the list and
// becomes "de".
QString supportedLanguageOrDefault(const QString& language) {
    return isSupportedLanguage(language) ? language : QStringLiteral("de");
}

QString currentLanguage() {
    return current();
}

void setCurrentLanguage(const QString& language) {
    current() = supportedLanguageOrDefault(language);
}

} // namespace ostrelo
