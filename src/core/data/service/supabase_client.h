#pragma once

#include "core/data/service/auth_client.h"
#include "core/data/service/realtime_client.h"
#include "core/data/service/service_client.h"
#include "core/data/service/storage_client.h"
#include "core/reactive/source.h"

#include <memory>

namespace ostrelo {

// The hosted service as one client: tables, procedures and functions, sign-in, storage and
// realtime, all over one write-aware HTTP client and sharing the signed-in session.
class SupabaseClient {
public:
    SupabaseClient(ServiceSettings settings, std::shared_ptr<HttpClient> http,
                   std::shared_ptr<SessionStore> sessions, std::shared_ptr<const Clock> clock,
                   RealtimeTiming realtimeTiming = {},
                   std::chrono::milliseconds timeout = std::chrono::seconds(30));

    std::shared_ptr<ServiceClient> rest() const { return m_rest; }
    AuthClient& auth() const { return *m_auth; }
    std::shared_ptr<RealtimeClient> realtime() const { return m_realtime; }
    StorageClient storage() const { return StorageClient(m_rest); }

private:
    std::shared_ptr<ServiceClient> m_rest;
    std::unique_ptr<AuthClient> m_auth;
    std::shared_ptr<RealtimeClient> m_realtime;
};

// A client over the network with the session kept in the platform's secret service; fails
// for settings that would send the key in clear text. Without a clock, the system's.
std::shared_ptr<SupabaseClient> makeSupabaseClient(const ServiceSettings& settings,
                                                   std::shared_ptr<const Clock> clock = nullptr);

// The client of the hosted service, made once at start-up from the build's settings (the
// remote repositories read it; tests override it with one aimed at a fake service).
extern const SourceDef<std::shared_ptr<SupabaseClient>> supabaseClient;

} // namespace ostrelo
