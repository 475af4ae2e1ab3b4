#pragma once

#include "core/reactive/registry.h"

#include <QString>
#include <QUrl>
#include <memory>

namespace ostrelo {

// Where all data lives: in memory (index 0) or in the hosted service (index 1). A build
// setting; every repository source picks its implementation by `isLocal`.
enum class Backend { Local = 0, Supabase = 1 };
inline bool isLocal(Backend backend) {
    return int(backend) == 0;
}

// The build's backend and service settings.
struct ServiceSettings {
    QUrl url;
    QString publishableKey;
};
Backend buildBackend();
ServiceSettings buildServiceSettings();
// Refuses settings that would send the key in clear text or to a malformed address: the
// URL must be https, or http on a loopback host; the key must be present.
void validateServiceSettings(const ServiceSettings& settings);

extern const SourceDef<Backend> backend;

} // namespace ostrelo
