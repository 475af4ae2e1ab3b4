/*
 * Turns the build's settings into the backend choice and the hosted service's address and key, and
 * checks such settings, throwing a Failure at the first rule broken.
 */
#include "core/data/backend.h"

#include "build_config.h"

#include <QHostAddress>

namespace ostrelo {

// The comparison is exact and case-sensitive: any name other than "supabase" gives Local.
Backend buildBackend() {
    return QLatin1String(OSTRELO_BACKEND_NAME) == QLatin1String("supabase") ? Backend::Supabase
                                                                            : Backend::Local;
}

ServiceSettings buildServiceSettings() {
    return ServiceSettings{QUrl(QStringLiteral(OSTRELO_SUPABASE_URL)),
                           QStringLiteral(OSTRELO_SUPABASE_KEY)};
}

void validateServiceSettings(const ServiceSettings& settings) {
    const QUrl& url = settings.url;
    if (!url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty() || url.hasQuery() ||
        url.hasFragment())
        throw Failure(QStringLiteral("the service URL '%1' is not a plain base address")
                          .arg(url.toDisplayString()));
    const QString host = url.host();
    // The name "localhost" is compared separately because QHostAddress parses numeric addresses
    // and does not look names up. Plain http to another host is refused below.
    const bool loopback = host == QLatin1String("localhost") || QHostAddress(host).isLoopback();
    if (url.scheme() != QLatin1String("https") &&
        !(loopback && url.scheme() == QLatin1String("http")))
        throw Failure(QStringLiteral("the service URL must use https (http only for loopback)"));
    if (settings.publishableKey.trimmed().isEmpty())
        throw Failure(QStringLiteral("the service's publishable key is missing"));
}

const SourceDef<Backend> backend(QStringLiteral("backend"), Lifetime::Kept,
                                 [](Ref&) { return buildBackend(); });

} // namespace ostrelo
