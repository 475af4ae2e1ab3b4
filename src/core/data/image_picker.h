#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>
#include <qcoro/qcorotask.h>

namespace ostrelo {

// One image the user chose: a file on disk (read off the user-interface thread) or the
// bytes a camera delivered.
struct PickedImage {
    QString name; // shown in messages about this image
    QString path; // a local file, or empty when `bytes` hold the image
    QByteArray bytes;
};

// The platform's way of choosing existing images: the photo library on a phone, a file
// chooser on the desktop. Tests inject their own.
class ImagePicker {
public:
    virtual ~ImagePicker() = default;
    // Lets the user choose images (any number when `multiple`); empty when cancelled.
    virtual QCoro::Task<QList<PickedImage>> pickImages(bool multiple) = 0;
};

// The platform's camera.
class Camera {
public:
    virtual ~Camera() = default;
    virtual bool isAvailable() const = 0;
    // One photo, or nothing when the user cancels or there is no camera.
    virtual QCoro::Task<std::optional<PickedImage>> takePhoto() = 0;
};

// A device without a camera (the desktop): never has a photo to give.
class NoCamera final : public Camera {
public:
    bool isAvailable() const override { return false; }
    QCoro::Task<std::optional<PickedImage>> takePhoto() override { co_return std::nullopt; }
};

} // namespace ostrelo
