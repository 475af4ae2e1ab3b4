#pragma once

#include "core/l10n/texts.h"

#include <QString>
#include <optional>

namespace ostrelo {

// Checks of form fields. Each gives nothing when the text is valid, else the message to show
// under the field, in the language of the catalogue it was made with. A null QString counts
// as an absent text.
class Validators {
public:
    explicit Validators(Texts texts)
        : m_texts(std::move(texts)) {}

    std::optional<QString> required(const QString& text) const;
    std::optional<QString> email(const QString& text) const;
    std::optional<QString> password(const QString& text) const;

private:
    Texts m_texts;
};

} // namespace ostrelo
