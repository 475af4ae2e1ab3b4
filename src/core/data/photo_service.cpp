/*
 * Gets images from the gallery or the camera and turns them into attachments or plain bytes. Every
 * path goes through choose, then loadAndPrepare on a thread pool thread, while the coroutine waits
 * without blocking its own thread. With several images, a refused one becomes a message and the
 * rest go on; with a single image, the refusal is thrown. pickPhotosFor wraps the first path and
 * turns exceptions into a message.
 */
#include "core/data/photo_service.h"

#include "core/l10n/texts.h"
#include "core/reactive/error_info.h"

#include <QFile>
#include <QtConcurrent/QtConcurrentRun>
#include <qcoro/qcorofuture.h>

namespace ostrelo {

PhotoSource askPhotoSource() {
    return PhotoSource::Gallery;
}

// Runs on a worker thread, so it uses nothing but its argument. A path takes precedence over
// bytes.
PreparedImage loadAndPrepare(const PickedImage& image) {
    if (image.path.isEmpty())
        return prepareImage(image.bytes);
    QFile file(image.path);
    if (!file.open(QIODevice::ReadOnly)) {
        PreparedImage unreadable;
        unreadable.problem = PreparedImage::Problem::Unreadable;
        return unreadable;
    }
    // Never read more than the largest file worth preparing.
    if (file.size() > imageLimits::maxFileBytes) {
        PreparedImage tooLarge;
        tooLarge.problem = PreparedImage::Problem::FileTooLarge;
        return tooLarge;
    }
    // The one extra byte catches a file that grew after the size check: prepareImage then sees
    // more than the limit and refuses it, instead of decoding a truncated image.
    return prepareImage(file.read(imageLimits::maxFileBytes + 1));
}

PhotoService::PhotoService(std::shared_ptr<ImagePicker> picker, std::shared_ptr<Camera> camera,
                           std::shared_ptr<const Clock> clock, QObject* parent)
    : QObject(parent)
    , m_picker(std::move(picker))
    , m_camera(std::move(camera))
    , m_clock(std::move(clock)) {}

QCoro::Task<QList<PickedImage>> PhotoService::choose(PhotoSource source, bool multiple) {
    if (source == PhotoSource::Gallery) {
        QCoro::Task<QList<PickedImage>> picking = m_picker->pickImages(multiple);
        QList<PickedImage> chosen = co_await std::move(picking);
        co_return chosen;
    }
    QCoro::Task<std::optional<PickedImage>> taking = m_camera->takePhoto();
    std::optional<PickedImage> photo = co_await std::move(taking);
    // No photo taken gives an empty list, the same as nothing chosen in the gallery. `multiple`
    // has no effect on the camera.
    QList<PickedImage> one;
    if (photo)
        one.push_back(std::move(*photo));
    co_return one;
}

QCoro::Task<PhotoPick> PhotoService::pickFrom(PhotoSource source) {
    QCoro::Task<QList<PickedImage>> choosing = choose(source, true);
    QList<PickedImage> images = co_await std::move(choosing);
    QCoro::Task<PhotoPick> preparation = prepareAll(std::move(images));
    co_return co_await std::move(preparation);
}

// Takes the list by value, so the coroutine owns it across its suspensions. Images are prepared
// one after another, which keeps the attachments in picking order and just one decode of this call
// in memory.
QCoro::Task<PhotoPick> PhotoService::prepareAll(QList<PickedImage> images) {
    PhotoPick pick;
    const int total = int(images.size());
    for (int i = 0; i < total; ++i) {
        // Counts the images finished so far: three images give 0, 1, 2 and, after the loop, 3 of
        // 3. An empty list emits nothing.
        emit preparing(i, total);
        const PickedImage image = images.at(i);
        QFuture<PreparedImage> work = QtConcurrent::run(loadAndPrepare, image);
        const PreparedImage prepared = co_await work;
        // An image kept as picked is not refused, so its unchanged bytes become an attachment too.
        if (prepared.outcome == PreparedImage::Outcome::Refused)
            pick.problems << imageProblemText(prepared.problem, image.name, prepared.size);
        else
            pick.attachments << Attachment::picked(prepared.bytes, m_clock->now());
    }
    if (total > 0)
        emit preparing(total, total);
    co_return pick;
}

QCoro::Task<std::optional<QByteArray>> PhotoService::pickImageBytes(PhotoSource source) {
    QCoro::Task<QList<PickedImage>> choosing = choose(source, false);
    QList<PickedImage> images = co_await std::move(choosing);
    // Nothing chosen is not an error, unlike an image that is refused, which throws below.
    if (images.isEmpty())
        co_return std::nullopt;
    const PickedImage image = images.first();
    QFuture<PreparedImage> work = QtConcurrent::run(loadAndPrepare, image);
    const PreparedImage prepared = co_await work;
    if (prepared.outcome == PreparedImage::Outcome::Refused)
        throw Failure(imageProblemText(prepared.problem, image.name, prepared.size));
    co_return prepared.bytes;
}

// Holding the shared pointer by value keeps the service alive until the coroutine ends. Source 0
// is the camera, and any other number is the gallery.
QCoro::Task<PickedPhotos> pickPhotosFor(std::shared_ptr<PhotoService> service, int source) {
    PickedPhotos picked;
    try {
        QCoro::Task<PhotoPick> picking =
            service->pickFrom(source == 0 ? PhotoSource::Camera : PhotoSource::Gallery);
        const PhotoPick pick = co_await std::move(picking);
        // Both can be filled at once: two good photos and one refused give two attachments and a
        // one-line message.
        picked.attachments = pick.attachments;
        picked.message = pick.problems.join(QLatin1Char('\n'));
    } catch (...) {
        picked.message = Texts::current().text(QT_TRANSLATE_NOOP("Texts", "Something went wrong"));
    }
    co_return picked;
}

} // namespace ostrelo
