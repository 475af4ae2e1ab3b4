/*
 * Small stateless helpers that the foreman console and the worker hub share for their greeting and
 * figure tiles.
 */
#include "features/home/presentation/home_texts.h"

#include <QVariantMap>

namespace ostrelo {

// Trimming comes first: with a leading space the first section would be empty. " First Last" gives
// "First".
QString homeGreeting(const std::optional<AppUser>& user, const Texts& texts) {
    const QString name = user ? user->fullName.trimmed() : QString();
    return texts.text(QT_TRANSLATE_NOOP("Texts", "Hello, %1"))
        .arg(name.section(QLatin1Char(' '), 0, 0));
}

QVariantMap statTile(const QString& key, const QString& icon, const QString& label,
                     const QString& value, const QString& tone, bool tappable) {
    return QVariantMap{
        {QStringLiteral("key"), key},     {QStringLiteral("icon"), icon},
        {QStringLiteral("label"), label}, {QStringLiteral("value"), value},
        {QStringLiteral("tone"), tone},   {QStringLiteral("tappable"), tappable},
    };
}

} // namespace ostrelo
