/*
 * Turns one SiteCrew into a map of finished values that QML reads by key. The site's id, name,
 * year and month pass through unchanged, while counts, times and dates are worded through `texts`,
 * so a card keeps the language it was built in.
 */
#include "features/sitelog/presentation/crew_card.h"

#include "core/utils/formatting.h"

namespace ostrelo {

QVariantMap crewCard(const SiteCrew& crew, const Texts& texts) {
    const QString language = texts.language();
    const int people = int(crew.workers.size());
    // The QT_TRANSLATE macros only mark the strings for the translation tools; the wording at run
    // time is left to `texts`.
    return QVariantMap{
        {QStringLiteral("siteId"), crew.site.id},
        {QStringLiteral("year"), crew.site.year},
        {QStringLiteral("month"), crew.site.month},
        {QStringLiteral("name"), crew.site.name},
        {QStringLiteral("workers"),
         crew.workers.isEmpty() ? QStringLiteral("—") : crew.workers.join(QStringLiteral(" · "))},
        {QStringLiteral("time"), formatHoursMinutes(crew.minutes, texts)},
        {QStringLiteral("people"), texts.count(QT_TRANSLATE_N_NOOP("Texts", "%n people"), people)},
        {QStringLiteral("entries"),
         texts.count(QT_TRANSLATE_N_NOOP("Texts", "%n entries"), crew.entries)},
        {QStringLiteral("last"), crew.lastDay.isValid()
                                     ? texts.text(QT_TRANSLATE_NOOP("Texts", "Last %1"))
                                           .arg(formatShortDateFor(language, crew.lastDay))
                                     : QString()},
    };
}

} // namespace ostrelo
