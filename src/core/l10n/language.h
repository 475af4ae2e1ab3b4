#pragma once

#include <QString>
#include <QStringList>

namespace ostrelo {

// The languages of the interface, in the order they are offered: de, sq, en.
const QStringList& supportedLanguages();
bool isSupportedLanguage(const QString& language);
// `language` when supported, else German (the catalogue for every other locale).
QString supportedLanguageOrDefault(const QString& language);

// The language of the interface right now (set when the locale changes); "de" until then.
QString currentLanguage();
void setCurrentLanguage(const QString& language);

} // namespace ostrelo
