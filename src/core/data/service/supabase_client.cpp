/*
 * Ties tables, sign-in and realtime to one session. AuthClient sends its calls through m_rest,
 * while m_rest asks AuthClient for tokens; callbacks set once both exist close that circle.
 */
#include "core/data/service/supabase_client.h"

#include "core/data/service/write_aware_client.h"
#include "core/utils/clock.h"

namespace ostrelo {

// Members are built in the order the header declares them, and m_auth needs m_rest. The settings
// are copied into m_rest because m_realtime still reads them afterwards.
SupabaseClient::SupabaseClient(ServiceSettings settings, std::shared_ptr<HttpClient> http,
                               std::shared_ptr<SessionStore> sessions,
                               std::shared_ptr<const Clock> clock, RealtimeTiming realtimeTiming,
                               std::chrono::milliseconds timeout)
    : m_rest(std::make_shared<ServiceClient>(settings, std::move(http), timeout))
    , m_auth(std::make_unique<AuthClient>(m_rest, std::move(sessions), std::move(clock)))
    , m_realtime(std::make_shared<RealtimeClient>(settings.url, settings.publishableKey,
                                                  std::move(realtimeTiming))) {
    // The callbacks hold a plain pointer, so clients handed out by rest() and realtime() must not
    // ask for a token once this object is gone.
    AuthClient* auth = m_auth.get();
    m_rest->setAccessTokenProvider([auth] { return auth->accessToken(); });
    m_rest->setUnauthorizedHandler(
        [auth](QString refused) { return auth->renewAfterRefusal(std::move(refused)); });
    m_realtime->setAccessTokenProvider([auth] { return auth->accessToken(); });
    // With the realtime client as context, the connection ends when that client is destroyed.
    QObject::connect(auth, &AuthClient::sessionChanged, m_realtime.get(),
                     [realtime = m_realtime.get()] { realtime->accessTokenChanged(); });
}

std::shared_ptr<SupabaseClient> makeSupabaseClient(const ServiceSettings& settings,
                                                   std::shared_ptr<const Clock> clock) {
    // Comes first, so that refused settings never reach a client.
    validateServiceSettings(settings);
    auto http = std::make_shared<WriteAwareClient>(std::make_shared<NetworkHttpClient>());
    auto sessions =
        std::make_shared<KeychainSessionStore>(KeychainSessionStore::keyFor(settings.url.host()));
    return std::make_shared<SupabaseClient>(
        settings, http, sessions, clock ? std::move(clock) : std::make_shared<SystemClock>());
}

const SourceDef<std::shared_ptr<SupabaseClient>>
    supabaseClient(QStringLiteral("supabaseClient"), Lifetime::Kept, [](Ref& ref) {
        return makeSupabaseClient(buildServiceSettings(), ref.watch(appClock));
    });

} // namespace ostrelo
