// Buckets of files, kept per company: upload, download, remove many and signed links.
#include "support/fake_service/fake_service.h"
#include "support/fake_service/pg_backend.h"
#include "support/fake_service/util.h"

#include <QUuid>

namespace ostrelo::fake {

namespace {

using Answer = FakeService::Answer;

// Names outside this list are refused before the object map is touched, so a mistyped bucket never
// creates an entry there.
const QStringList buckets{"entry-photos",   "offer-photos", "measure-photos",
                          "receipt-photos", "company",      "invoice-documents"};
// A kept invoice document is stored once: never replaced, never removed by the company.
const QString keptDocuments = QStringLiteral("invoice-documents");

// Storage answers every client error with HTTP 400 and the real status in the body.
Answer storageError(const QString& status, const QString& code, const QString& error,
                    const QString& message) {
    return Answer::json(
        400, QJsonObject{
                 {"statusCode", status}, {"code", code}, {"error", error}, {"message", message}});
}

// Drops empty segments, so "/a//b/" and "a/b" name the same object. Upload, download and removal
// all pass their paths through here, which makes their map keys agree.
QString cleanPath(const QString& path) {
    return path.split(QLatin1Char('/'), Qt::SkipEmptyParts).join(QLatin1Char('/'));
}

} // namespace

// Reads with value(), so an unknown bucket gives an empty list and is not created. The paths come
// sorted, as QMap keeps its keys in order.
QStringList FakeService::objectPaths(const QString& bucket) const {
    return m_objects.value(bucket).keys();
}

// An unknown bucket or path gives empty bytes, the same as an empty file does; objectPaths() tells
// the two apart.
QByteArray FakeService::objectBytes(const QString& bucket, const QString& path) const {
    return m_objects.value(bucket).value(path).bytes;
}

// Works through the routes in a fixed order: signed links first, as they need no caller, then the
// check of the caller's token, then the split into bucket and path, then one branch for each
// operation. A branch that matches always returns, so what reaches the end is an unknown route.
FakeService::Answer FakeService::storage(const LoggedRequest& request, const Caller& caller) {
    // Cuts the prefix by length without comparing it, so only requests under /storage/v1/ may be
    // passed in.
    const QString rest = request.path.mid(int(qstrlen("/storage/v1/")));
    const QByteArray& method = request.method;

    // GET /object/sign/<bucket>/<path>?token=…: no headers needed
    if (method == "GET" && rest.startsWith(QLatin1String("object/sign/"))) {
        const auto link = m_links.constFind(request.param(QStringLiteral("token")));
        const QString target = cleanPath(rest.mid(int(qstrlen("object/sign/"))));
        // The token must be known and the URL must name the very object it was issued for; a valid
        // token does not open another path.
        if (link == m_links.cend() || link->bucket + QLatin1Char('/') + link->path != target)
            return storageError("400", "InvalidSignature", "Invalid signature",
                                "The signature is invalid");
        // The last second still counts: a link made at 1000 for 60 seconds works at 1060 and is
        // refused at 1061.
        if (link->expiresAt < nowSeconds())
            return storageError("400", "InvalidJWT", "Unauthorized", "jwt expired");
        const auto object = m_objects.value(link->bucket).constFind(link->path);
        // Removing an object leaves its links in place, so a link that has not expired can point
        // to nothing.
        if (object == m_objects.value(link->bucket).cend())
            return storageError("404", "NoSuchKey", "not_found", "Object not found");
        Answer answer;
        answer.body = object->bytes;
        answer.contentType = object->contentType;
        return answer;
    }

    // Only broken or outdated tokens stop here. A caller without a user goes on and is judged by
    // the branches below.
    if (caller.kind == Caller::Kind::Expired || caller.kind == Caller::Kind::Invalid)
        return storageError("403", "InvalidJWT", "Unauthorized",
                            "\"exp\" claim timestamp check failed");
    const QString company = companyOf(caller);
    auto accessDenied = [] {
        return storageError("403", "AccessDenied", "Unauthorized",
                            "new row violates row-level security policy");
    };

    QString objectPart;
    if (rest.startsWith(QLatin1String("object/")))
        objectPart = rest.mid(7);
    else
        return storageError("404", "NotFound", "not_found", "Route not found");

    bool sign = false;
    // Both prefixes are cut by their length, 5 and 14 characters. "authenticated/" changes nothing
    // else, so it leads to the same branches as a plain object path.
    if (objectPart.startsWith(QLatin1String("sign/"))) {
        sign = true;
        objectPart = objectPart.mid(5);
    } else if (objectPart.startsWith(QLatin1String("authenticated/"))) {
        objectPart = objectPart.mid(14);
    }
    objectPart = cleanPath(objectPart);
    // "company/logo/a.png" gives bucket "company" and path "logo/a.png". An empty path means the
    // request concerns the bucket, with the object paths in the body, as in signing or removing
    // many.
    const qsizetype slash = objectPart.indexOf(QLatin1Char('/'));
    const QString bucket = slash < 0 ? objectPart : objectPart.left(slash);
    const QString path = slash < 0 ? QString() : objectPart.mid(slash + 1);
    if (!buckets.contains(bucket))
        return storageError("404", "NoSuchBucket", "Bucket not found", "Bucket not found");
    // A reference into the live map, so inserts and removals below take effect at once.
    QMap<QString, StoredObject>& objects = m_objects[bucket];
    // On the real schema the rows of storage.objects and their policies decide.
    const PgBackend::Claims claims{caller.isUser() ? caller.userId : QString(),
                                   m_users.value(caller.userId).email, caller.sessionId};
    // The one access rule for reading, signing and, in memory, replacing and removing. With a
    // Postgres backend the object counts as usable if the query for this single path returns it;
    // otherwise the caller must be a user of the company that stored it.
    auto mayUse = [&](const StoredObject& object, const QString& objectPath) {
        if (m_pg)
            return !m_pg->visibleObjects(claims, bucket, {objectPath}).isEmpty();
        return caller.isUser() && !company.isEmpty() && object.companyId == company;
    };

    if (sign && method == "POST") {
        const QJsonObject body = parseJson(request.body).toObject();
        // toInt() gives 0 when the field is missing or not a number, so those cases are refused
        // together with zero and negative values.
        const int expiresIn = body.value("expiresIn").toInt();
        if (expiresIn <= 0)
            return storageError("400", "InvalidRequest", "Invalid request",
                                "expiresIn must be a positive number of seconds");
        // Returns null both for a missing object and for one the caller may not use, so the answer
        // does not reveal which it was.
        auto signOne = [&](const QString& objectPath) -> QJsonValue {
            const auto object = objects.constFind(objectPath);
            if (object == objects.cend() || !mayUse(*object, objectPath))
                return QJsonValue();
            const QString token = QStringLiteral("fake-sig.") + randomToken();
            // The link keeps the unescaped path, since that is the key in the object map; escaping
            // applies only to the URL.
            m_links.insert(token, {bucket, objectPath, nowSeconds() + expiresIn});
            // The service answers the object's name as it is (its client encodes the whole
            // link); only what would end the path stays escaped, as the service's URL
            // decoding leaves it.
            QString name = bucket + QLatin1Char('/') + objectPath;
            name.replace(QLatin1Char('#'), QLatin1String("%23"))
                .replace(QLatin1Char('?'), QLatin1String("%3F"));
            // Both values go into one arg() call on purpose. With chained calls a "%23" in the
            // name would itself be taken for a place marker when the token is filled in.
            return QStringLiteral("/object/sign/%1?token=%2").arg(name, token);
        };
        // A single object that cannot be signed fails the request, while in the batch below each
        // path carries its own error and the answer stays 200.
        if (!path.isEmpty()) {
            const QJsonValue url = signOne(path);
            if (url.isNull())
                return storageError("404", "NoSuchKey", "not_found", "Object not found");
            return Answer::json(200, QJsonObject{{"signedURL", url}});
        }
        QJsonArray result;
        for (const QJsonValue& p : body.value("paths").toArray()) {
            const QJsonValue url = signOne(p.toString());
            result.append(QJsonObject{
                {"path", p.toString()},
                {"signedURL", url},
                {"error", url.isNull() ? QJsonValue(QStringLiteral(
                                             "Either the object does not exist or you do not "
                                             "have access to it"))
                                       : QJsonValue()}});
        }
        return Answer::json(200, result);
    }

    if ((method == "POST" || method == "PUT") && !path.isEmpty()) {
        const bool upsert = method == "PUT" || request.headers.value("x-upsert") == "true";
        // The backend is asked before anything is stored in memory, so a refusal leaves the map as
        // it was. It decides on the row, while the bytes are kept in the map in both modes.
        if (m_pg) {
            switch (m_pg->storeObject(claims, bucket, path, upsert)) {
            case PgBackend::ObjectWrite::Denied:
                return accessDenied();
            case PgBackend::ObjectWrite::Exists:
                return storageError("409", "KeyAlreadyExists", "Duplicate",
                                    "The resource already exists");
            case PgBackend::ObjectWrite::Stored:
                break;
            }
        } else if (!caller.isUser() || company.isEmpty()) {
            return accessDenied();
        }
        const auto existing = objects.constFind(path);
        if (existing != objects.cend() && !m_pg) {
            // This comes before the upsert test, so an existing invoice document is refused even
            // when replacing was asked for, and another company's object gives a denial instead of
            // "already exists". The first upload of a document passes, as there is no existing
            // object yet.
            if (!mayUse(*existing, path) || bucket == keptDocuments)
                return accessDenied();
            if (!upsert)
                return storageError("409", "KeyAlreadyExists", "Duplicate",
                                    "The resource already exists");
        }
        StoredObject object;
        object.bytes = request.body;
        object.contentType = request.headers.value("content-type", "application/octet-stream");
        object.companyId = company;
        object.ownerId = caller.userId;
        // A replaced object keeps its id and creation time, and only updatedAt moves on.
        // `existing` has to be read before the insert below, which changes the map it points into.
        object.id = existing != objects.cend() ? existing->id
                                               : QUuid::createUuid().toString(QUuid::WithoutBraces);
        object.createdAt = existing != objects.cend() ? existing->createdAt : nowIso();
        object.updatedAt = nowIso();
        objects.insert(path, object);
        return Answer::json(
            200, QJsonObject{{"Id", object.id}, {"Key", bucket + QLatin1Char('/') + path}});
    }

    if (method == "DELETE" && path.isEmpty()) {
        QJsonArray deleted;
        QStringList prefixes;
        // Despite the field's name, entries are compared as complete paths: "a" does not remove
        // "a/b".
        for (const QJsonValue& p : parseJson(request.body).toObject().value("prefixes").toArray())
            prefixes << cleanPath(p.toString());
        // Without a backend every path stays in the list and the access check in the loop decides
        // alone.
        const QStringList removable =
            m_pg ? m_pg->removeObjects(claims, bucket, prefixes) : prefixes;
        for (const QString& objectPath : prefixes) {
            const auto found = objects.constFind(objectPath);
            // Paths that are missing or not permitted are skipped without an error, and the client
            // learns what went from the returned list. A path given twice is reported once, as the
            // second round no longer finds it.
            if (found == objects.cend() || !removable.contains(objectPath) ||
                (!m_pg && (!mayUse(*found, objectPath) || bucket == keptDocuments)))
                continue;
            deleted.append(QJsonObject{
                {"name", objectPath},
                {"id", found->id},
                {"bucket_id", bucket},
                {"owner", found->ownerId},
                {"created_at", found->createdAt},
                {"updated_at", found->updatedAt},
                {"last_accessed_at", found->updatedAt},
                {"metadata", QJsonObject{{"size", found->bytes.size()},
                                         {"mimetype", QString::fromUtf8(found->contentType)}}}});
            // Must follow the append, which still reads the object through `found`.
            objects.remove(objectPath);
        }
        return Answer::json(200, deleted);
    }

    if (method == "GET" && !path.isEmpty()) {
        const auto found = objects.constFind(path);
        // A forbidden object is answered just like a missing one.
        if (found == objects.cend() || !mayUse(*found, path))
            return storageError("404", "NoSuchKey", "not_found", "Object not found");
        Answer answer;
        answer.body = found->bytes;
        answer.contentType = found->contentType;
        return answer;
    }
    return storageError("404", "NotFound", "not_found", "Route not found");
}

} // namespace ostrelo::fake
