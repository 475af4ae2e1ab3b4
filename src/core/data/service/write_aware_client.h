#pragma once

#include "core/data/service/http_client.h"

#include <QObject>
#include <memory>

namespace ostrelo {

// One process-wide signal: "something was written here", carrying no data. Open lists of the
// remote backend fetch again when it fires.
class LocalWrites : public QObject {
    Q_OBJECT
public:
    static LocalWrites& instance();
    void notify() { emit written(); }

signals:
    void written();
};

// Makes every open list fetch again (after coming back to the foreground, for example).
void refreshOpenLists();

// Whether a request changes the service's data: writes to tables and to stored objects do;
// procedure calls, signing and listing objects, sign-in and server functions do not.
bool requestChangesData(const QByteArray& method, const QString& path);

// Wraps the client that carries every request to the service and fires LocalWrites after
// each successful request that changed data. Responses pass through unchanged.
class WriteAwareClient final : public HttpClient {
public:
    explicit WriteAwareClient(std::shared_ptr<HttpClient> inner);
    QCoro::Task<HttpResponse> send(HttpRequest request) override;

private:
    std::shared_ptr<HttpClient> m_inner;
};

} // namespace ostrelo
