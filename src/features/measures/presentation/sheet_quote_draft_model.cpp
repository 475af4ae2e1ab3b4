/*
 * Prepares what a new quote takes over from a measure sheet. `attach` and `setSheetId` may come in
 * either order; `start` waits for both and for the sheet list, then picks the sheet and has its
 * photos drawn one after another. When `drafted` is emitted the photos are in place, and `apply`
 * merges them and the sheet into the quote it is given. `photoBytes` also serves the sheet
 * editor's photo export.
 */
#include "features/measures/presentation/sheet_quote_draft_model.h"

#include "core/data/store/local_store.h"
#include "core/l10n/texts.h"
#include "core/utils/clock.h"
#include "core/widgets/photo_loader.h"
#include "features/measures/data/measures_sources.h"
#include "features/measures/domain/annotated_photo.h"
#include "features/measures/domain/sheet_quote.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QQmlEngine>
#include <QtConcurrent/QtConcurrentRun>
#include <qcorofuture.h>
#include <qcoronetworkreply.h>

namespace ostrelo {

// Tries the sources from nearest to farthest and stops at the first that applies: a link into the
// local store is never downloaded, even when reading it gives nothing. The attachment is taken by
// value, as the coroutine may outlive the caller's copy.
QCoro::Task<QByteArray> photoBytes(Attachment photo, QNetworkAccessManager* network) {
    if (photo.hasBytes())
        co_return *photo.bytes;
    const QString link = photo.urlText();
    if (const auto part = LocalStore::partOf(link)) {
        const LocalStore::PartRef ref = *part;
        // The file is read on a worker thread, which gets its own copy of the reference.
        QFuture<QByteArray> reading =
            QtConcurrent::run([ref] { return LocalStore::readPart(ref); });
        const QByteArray bytes = co_await reading;
        co_return bytes;
    }
    const QUrl url(link);
    if (!network || link.isEmpty() || !PhotoLoader::isAllowedLink(url))
        co_return QByteArray();
    QNetworkRequest request(url);
    // Redirects are followed except from https to http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply* reply = network->get(request);
    co_await reply;
    // Deletion is only scheduled, so the reply can still be read below. No wait may come between
    // this line and `readAll`, or the event loop could delete the reply first.
    reply->deleteLater();
    // A reply without a status code gives 0 and is judged by its error alone; a 404 gives no
    // bytes, so an error page is not taken for a picture.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() != QNetworkReply::NoError || status >= 400)
        co_return QByteArray();
    co_return reply->readAll();
}

SheetQuoteDraftModel::SheetQuoteDraftModel(QObject* parent)
    : ViewModel(parent) {}

void SheetQuoteDraftModel::attach(Registry& registry) {
    m_registry = &registry;
    m_sheets = registry.watch(allSheets);
    m_sheets.onChange([this] { start(); });
    start();
}

void SheetQuoteDraftModel::setSheetId(const QString& id) {
    if (id == m_sheetId)
        return;
    m_sheetId = id;
    emit sheetIdChanged();
    start();
}

void SheetQuoteDraftModel::start() {
    if (m_started || !m_registry || m_sheetId.trimmed().isEmpty())
        return;
    const AsyncValue<QList<MeasureSheet>> sheets = m_sheets.value();
    if (!sheets.hasValue() && !sheets.hasError())
        return;
    // Set only once the list is known, so a loading list lets a later change try again. From here
    // on list changes and new ids start no second draft.
    m_started = true;
    for (const MeasureSheet& sheet : sheets.valueOrNone().value_or(QList<MeasureSheet>{}))
        if (sheet.id == m_sheetId.trimmed())
            m_sheet = sheet;
    if (!m_sheet) // a sheet that is gone drafts nothing: the quote stays as it starts
        return;
    drawPhotos(*m_sheet);
}

QCoro::Task<void> SheetQuoteDraftModel::drawPhotos(MeasureSheet sheet) {
    QPointer<SheetQuoteDraftModel> self(this);
    m_working = true;
    emit workingChanged();
    QQmlEngine* engine = qmlEngine(this);
    QPointer<QNetworkAccessManager> network = engine ? engine->networkAccessManager() : nullptr;
    // Read before the first wait; all photos of the draft get this same time.
    const QDateTime now = m_registry->read(appClock)->now();
    QList<Attachment> drawn;
    for (const MeasurePhoto& photo : sheet.photos) {
        QCoro::Task<QByteArray> fetching = photoBytes(photo.attachment, network.data());
        const QByteArray bytes = co_await std::move(fetching);
        if (!self)
            co_return;
        // A photo that cannot be read or drawn is left out and the rest go on: of three photos
        // with one failing, two reach the quote in their order.
        if (bytes.isEmpty())
            continue;
        const QList<MeasureLine> lines = photo.lines;
        QFuture<QByteArray> drawing =
            QtConcurrent::run([bytes, lines] { return annotatedJpeg(bytes, lines); });
        const QByteArray jpeg = co_await drawing;
        if (!self)
            co_return;
        if (jpeg.isEmpty())
            continue;
        Attachment attachment = Attachment::picked(jpeg, now);
        // The drawn picture is a new attachment made from bytes and time, so the caption has to be
        // carried over.
        attachment.caption = photo.attachment.caption;
        drawn.append(attachment);
    }
    // Stored before `drafted`, since `apply` reads it. A sheet without photos gets here without
    // waiting, so `drafted` is then emitted before `start` returns.
    m_photos = drawn;
    m_working = false;
    emit workingChanged();
    emit drafted();
}

// Gives `base` back unchanged when no sheet was found or the value is no offer. The model itself
// is not altered, so it can be called repeatedly.
QVariant SheetQuoteDraftModel::apply(const QVariant& base) const {
    if (!m_sheet || !base.canConvert<Offer>())
        return base;
    const QString unnamed = Texts::current().text(QT_TRANSLATE_NOOP("Texts", "Area"));
    return QVariant::fromValue(offerFromSheet(*m_sheet, base.value<Offer>(), unnamed, m_photos));
}

} // namespace ostrelo
