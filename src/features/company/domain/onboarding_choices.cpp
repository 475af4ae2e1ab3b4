/*
 * Supplies the fixed answers the company setup offers: trades and team sizes as pairs of label and
 * icon, and accent colours as hex strings. The labels are looked up in the Texts passed in, so a
 * list belongs to the language it was built in. choicesForQml then turns either list into plain
 * maps for the screens.
 */
#include "features/company/domain/onboarding_choices.h"

#include <QVariantMap>

namespace ostrelo {

// QT_TRANSLATE_NOOP only marks a label for the translation tools; the lookup itself happens in
// texts.text.
QList<OnboardingChoice> tradeChoices(const Texts& texts) {
    return {
        {texts.text(QT_TRANSLATE_NOOP("Texts", "Painting")), QStringLiteral("format_paint")},
        {texts.text(QT_TRANSLATE_NOOP("Texts", "Construction")), QStringLiteral("construction")},
        {texts.text(QT_TRANSLATE_NOOP("Texts", "Electrical")),
         QStringLiteral("electrical_services")},
        {texts.text(QT_TRANSLATE_NOOP("Texts", "Plumbing")), QStringLiteral("plumbing")},
        {texts.text(QT_TRANSLATE_NOOP("Texts", "Carpentry")), QStringLiteral("carpenter")},
        {texts.text(QT_TRANSLATE_NOOP("Texts", "Another trade")), QStringLiteral("handyman")},
    };
}

QList<OnboardingChoice> teamSizeChoices(const Texts& texts) {
    const QString icon = QStringLiteral("groups");
    return {
        {texts.text(QT_TRANSLATE_NOOP("Texts", "Just me")), icon},
        {texts.text(QT_TRANSLATE_NOOP("Texts", "2–5")), icon},
        {texts.text(QT_TRANSLATE_NOOP("Texts", "6–15")), icon},
        {texts.text(QT_TRANSLATE_NOOP("Texts", "More than 15")), icon},
    };
}

// The keys "label" and "icon" are what QML reads, so a change here needs the same change in the
// screens.
QVariantList choicesForQml(const QList<OnboardingChoice>& choices) {
    QVariantList list;
    for (const OnboardingChoice& choice : choices)
        list.append(QVariantMap{{QStringLiteral("label"), choice.label},
                                {QStringLiteral("icon"), choice.icon}});
    return list;
}

QStringList accentColors() {
    return {QStringLiteral("#1d4ed8"), QStringLiteral("#0f766e"), QStringLiteral("#b4402c"),
            QStringLiteral("#6b4fa8"), QStringLiteral("#0e7490"), QStringLiteral("#1f2937")};
}

} // namespace ostrelo
