/*
 * Checks the text of single form fields and returns either nothing or a message from the
 * catalogue. An empty field is reported as required before its form is checked.
 */
#include "core/utils/validators.h"

#include <QRegularExpression>

namespace ostrelo {

std::optional<QString> Validators::required(const QString& text) const {
    if (text.trimmed().isEmpty())
        return m_texts.text(QT_TRANSLATE_NOOP("Texts", "Required"));
    return std::nullopt;
}

std::optional<QString> Validators::email(const QString& text) const {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return m_texts.text(QT_TRANSLATE_NOOP("Texts", "Required"));
    static const QRegularExpression pattern(QStringLiteral(R"(^[^@\s]+@[^@\s]+\.[^@\s]+$)"),
                                            QRegularExpression::UseUnicodePropertiesOption);
    if (!pattern.match(trimmed).hasMatch())
        return m_texts.text(QT_TRANSLATE_NOOP("Texts", "Enter a valid email"));
    return std::nullopt;
}

std::optional<QString> Validators::password(const QString& text) const {
    if (text.isEmpty())
        return m_texts.text(QT_TRANSLATE_NOOP("Texts", "Required"));
    // Blanks count as characters here, as the text is not trimmed.
    if (text.size() < 6)
        return m_texts.text(QT_TRANSLATE_NOOP("Texts", "At least 6 characters"));
    return std::nullopt;
}

} // namespace ostrelo
