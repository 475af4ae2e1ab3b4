#pragma once

#include <QString>
#include <memory>

class QTranslator;

namespace ostrelo {

// The text catalogue of one language, for C++ code that needs texts in an explicit language
// (validators, durations, printed documents). Source texts are English and are marked with
// QT_TRANSLATE_NOOP("Texts", "…") so that lupdate collects them.
class Texts {
public:
    static Texts forLanguage(const QString& language);
    static Texts current();

    const QString& language() const { return m_language; }
    QString text(const char* source) const;
    // A text with a number in the plural form of the language: the source, marked with
    // QT_TRANSLATE_N_NOOP("Texts", "%n entries"), with every %n replaced by `n`.
    QString count(const char* source, int n) const;

private:
    Texts(QString language, std::shared_ptr<const QTranslator> translator)
        : m_language(std::move(language))
        , m_translator(std::move(translator)) {}

    QString m_language;
    std::shared_ptr<const QTranslator> m_translator;
};

// Loads the compiled catalogue of `language` from the application's resources; null when
// there is none (English needs none: its texts are the sources).
std::shared_ptr<QTranslator> loadCatalogue(const QString& language);

} // namespace ostrelo
