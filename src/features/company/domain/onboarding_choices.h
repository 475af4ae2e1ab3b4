#pragma once

#include "core/l10n/texts.h"

#include <QList>
#include <QString>
#include <QVariantList>

namespace ostrelo {

// A tile of the sign-up and setup questions: its label in the language shown (which is what
// the company stores as the answer) and its icon.
struct OnboardingChoice {
    QString label;
    QString icon;
};

// "What kind of business are you?"
QList<OnboardingChoice> tradeChoices(const Texts& texts);
// "How many of you are there?"
QList<OnboardingChoice> teamSizeChoices(const Texts& texts);
// The tiles as the screens read them: a list of { label, icon }.
QVariantList choicesForQml(const QList<OnboardingChoice>& choices);

// The accent colours the setup offers, as stored: lower-case hexadecimal without alpha.
QStringList accentColors();

} // namespace ostrelo
