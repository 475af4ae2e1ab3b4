#pragma once

#include "core/data/image_picker.h"
#include "core/data/image_preparation.h"
#include "core/domain/attachment.h"
#include "core/utils/clock.h"

#include <QObject>
#include <QStringList>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>

namespace ostrelo {

// The photos of one pick: the new attachments in the order picked, and one readable line
// for each chosen file that was not attached (empty, not a photo, too large).
struct PhotoPick {
    QList<Attachment> attachments;
    QStringList problems;
};

// Picks photos from the device and prepares them for a record: each image is decoded,
// shrunk and re-encoded off the user-interface thread, one after the other.
class PhotoService : public QObject {
    Q_OBJECT
public:
    PhotoService(std::shared_ptr<ImagePicker> picker, std::shared_ptr<Camera> camera,
                 std::shared_ptr<const Clock> clock, QObject* parent = nullptr);

    // Gallery: any number of images; camera: one photo. Cancelling gives an empty pick.
    QCoro::Task<PhotoPick> pickFrom(PhotoSource source);
    // One image's prepared bytes (for a logo), or nothing when cancelled. A file that is not
    // a usable photo fails with the reason.
    QCoro::Task<std::optional<QByteArray>> pickImageBytes(PhotoSource source);
    // Prepares images that were chosen some other way, in order.
    QCoro::Task<PhotoPick> prepareAll(QList<PickedImage> images);

    bool hasCamera() const { return m_camera->isAvailable(); }

signals:
    // Progress of a preparation: `done` of `total` images are ready.
    void preparing(int done, int total);

private:
    QCoro::Task<QList<PickedImage>> choose(PhotoSource source, bool multiple);

    std::shared_ptr<ImagePicker> m_picker;
    std::shared_ptr<Camera> m_camera;
    std::shared_ptr<const Clock> m_clock;
};

// Where to pick a new photo from: the gallery, at once.
PhotoSource askPhotoSource();

// Reads and prepares one picked image (any thread).
PreparedImage loadAndPrepare(const PickedImage& image);

// What an editor's "add photos" gives: the prepared photos of a pick from the camera
// (`source` 0) or the gallery, and what to tell the user (the files that were not attached and
// why, or that the pick failed; empty when all went well).
struct PickedPhotos {
    QList<Attachment> attachments;
    QString message;
};
QCoro::Task<PickedPhotos> pickPhotosFor(std::shared_ptr<PhotoService> service, int source);

} // namespace ostrelo
