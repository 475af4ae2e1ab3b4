/*
 * Runs syncAttachments and signedUrls over real HTTP against a small server that keeps photo rows
 * and stored files in memory. A test typically syncs a list of photos, changes the list that came
 * back and syncs again, then compares what the server holds or how often it was asked. The
 * returned list matters: its photos carry their storage path, which the photos passed in at first
 * do not have.
 */
#include "core/data/service/attachment_sync.h"
#include "support/fake_http_server.h"
#include "support/test_support.h"

#include <QJsonDocument>
#include <QTest>

using namespace ostrelo;
using Reply = test::FakeHttpServer::Reply;
using Recorded = test::FakeHttpServer::Recorded;
using test::await;

namespace {

// Just enough of the service for a photo table and its bucket.
struct PhotoService {
    // Declared before the client, whose initialiser reads server.url(); members are initialised in
    // the order of their declaration.
    test::FakeHttpServer server;
    std::shared_ptr<ServiceClient> client =
        std::make_shared<ServiceClient>(ServiceSettings{server.url(), QStringLiteral("key")},
                                        std::make_shared<NetworkHttpClient>());
    // QMap keeps its keys sorted, which lets the tests compare keys() with a fixed list whatever
    // the order of the uploads.
    QMap<QString, QJsonObject> rows;   // entry_photos by id
    QMap<QString, QByteArray> objects; // entry-photos by path
    QStringList uploads;

    // The handler captures this, so a PhotoService must stay where it was created and not be
    // copied or moved.
    PhotoService() {
        server.handler = [this](const Recorded& r) -> Reply {
            if (r.path == QLatin1String("/rest/v1/entry_photos")) {
                if (r.method == "GET") {
                    QJsonArray out;
                    // The filter arrives in PostgREST form, so "eq." is put before the row's entry
                    // id for the comparison: "eq.e-1" selects the rows of entry e-1.
                    for (const QJsonObject& row : rows)
                        if (QStringLiteral("eq.") + row["entry_id"].toString() ==
                            r.param("entry_id"))
                            out.append(QJsonObject{{"id", row["id"]},
                                                   {"storage_path", row["storage_path"]}});
                    return {200, QJsonDocument(out).toJson()};
                }
                if (r.method == "DELETE") {
                    // Cuts off "in.(" in front and ")" at the end. For in.("p2"), 9 characters
                    // long, mid(4, 4) leaves "p2" in its quotes, which are removed below.
                    const QString list = r.param("id").mid(4, r.param("id").size() - 5); // in.(…)
                    for (QString id : list.split(QLatin1Char(',')))
                        rows.remove(id.remove(QLatin1Char('"')));
                    return {204, ""};
                }
                // The remaining methods are taken as writing one row. Inserting under an existing
                // id replaces the row, so a repeated write behaves as an upsert.
                const QJsonObject row = QJsonDocument::fromJson(r.body).object();
                rows.insert(row["id"].toString(), row);
                return {201, ""};
            }
            if (r.path.startsWith(QLatin1String("/storage/v1/object/entry-photos/")) &&
                r.method == "POST") {
                const QString path =
                    r.path.mid(QStringLiteral("/storage/v1/object/entry-photos/").size());
                objects.insert(path, r.body);
                // objects cannot show a repeated upload, since it overwrites the same path; this
                // list can.
                uploads << path;
                return {200, R"({"Key":"k"})"};
            }
            if (r.path == QLatin1String("/storage/v1/object/entry-photos") &&
                r.method == "DELETE") {
                for (const QJsonValue& p :
                     QJsonDocument::fromJson(r.body).object()["prefixes"].toArray())
                    objects.remove(p.toString());
                return {200, "[]"};
            }
            // Requests for signed links end up here too, and the signing test relies on that
            // refusal.
            return {404, R"({"message":"unexpected"})"};
        };
    }
    QList<Attachment> sync(QList<Attachment> photos) {
        return await(syncAttachments(QStringLiteral("entry-photos"), client,
                                     QStringLiteral("entry_id"), QStringLiteral("e-1"), photos,
                                     QStringLiteral("entry_photos")));
    }
};

// The same id gives the same bytes and capture time, so the tests can call this again to obtain
// the expected values.
Attachment photo(const char* id) {
    Attachment a =
        Attachment::picked(QByteArray("jpeg ") + id, QDateTime(QDate(2027, 3, 15), QTime(9, 0)));
    a.id = QLatin1String(id);
    return a;
}

} // namespace

class TestAttachmentSync : public QObject {
    Q_OBJECT
private slots:
    void newPhotosAreUploadedAndListed() {
        PhotoService service;
        const QList<Attachment> stored = service.sync({photo("p1"), photo("p2")});
        QCOMPARE(stored[0].storagePath.value_or(QString()), QStringLiteral("e-1/p1.jpg"));
        QCOMPARE(stored[1].bytes, photo("p2").bytes); // bytes stay in memory
        QCOMPARE(service.objects.value(QStringLiteral("e-1/p2.jpg")), QByteArray("jpeg p2"));
        // The capture time keeps its instant on a server in any zone: it carries its offset.
        const QString written = service.rows.value(QStringLiteral("p1"))["captured_at"].toString();
        QVERIFY2(written.endsWith(QLatin1Char('Z')) || written.contains(QLatin1Char('+')),
                 qPrintable(written));
        // QDateTime compares instants, not clock readings: 09:00 at +01:00 equals 08:00Z. The
        // check therefore holds in whichever zone the test runs.
        QCOMPARE(QDateTime::fromString(written, Qt::ISODateWithMs), photo("p1").capturedAt);
    }

    void unchangedPhotosUploadNothing() {
        PhotoService service;
        const QList<Attachment> stored = service.sync({photo("p1"), photo("p2")});
        // Forgets the uploads of the first sync, so that the list shows those of the second alone.
        service.uploads.clear();
        const int requestsBefore = service.server.requests.size();
        service.sync(stored);
        QVERIFY(service.uploads.isEmpty());
        QCOMPARE(service.server.requests.size() - requestsBefore, 3); // select + two upserts
    }

    void removingOnePhotoRemovesExactlyItsObjectAndRow() {
        PhotoService service;
        QList<Attachment> stored = service.sync({photo("p1"), photo("p2"), photo("p3")});
        // Takes out p2, the middle one, so that its neighbours on both sides show that nothing
        // else was removed.
        stored.removeAt(1);
        service.sync(stored);
        QCOMPARE(service.objects.keys(), (QStringList{"e-1/p1.jpg", "e-1/p3.jpg"}));
        QCOMPARE(service.rows.keys(), (QStringList{"p1", "p3"}));
    }

    void signing() {
        PhotoService service;
        QVERIFY(await(signedUrls(QStringLiteral("entry-photos"), service.client, {})).isEmpty());
        QVERIFY(service.server.requests.isEmpty()); // no paths, no request
        // the fake refuses signing: the caller gets no links, not an error
        QVERIFY(await(signedUrls(QStringLiteral("entry-photos"), service.client,
                                 {QStringLiteral("e-1/p1.jpg")}))
                    .isEmpty());
        // One request was made, so the empty result above comes from the refusal and not from
        // skipping the call.
        QCOMPARE(service.server.requests.size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestAttachmentSync)
#include "tst_attachment_sync.moc"
