#pragma once

#include "core/widgets/photo_bytes_store.h"

#include <QImage>
#include <QQuickAsyncImageProvider>
#include <QThreadPool>
#include <memory>

class QQmlEngine;

namespace ostrelo {

// How a photo is drawn into the size it is shown at.
struct PhotoRequest {
    bool crop = false; // fill the size and cut off the rest, or fit inside it
    int radius = 0;    // rounded corners (pixels of the requested size), transparent outside
    QSize size;        // the shown size in pixels; invalid for the photo's own size
};

// Decodes a photo for showing: orientation applied, decoded straight at (about) the shown
// size, never enlarged, cropped or fitted, with rounded corners. A null image when the bytes
// are not a photo that can be decoded safely.
QImage decodePhoto(const QByteArray& bytes, const PhotoRequest& request);

// Small image bytes (a logo) as a data URL for an Image's source; empty for no bytes.
QString imageDataUrl(const QByteArray& bytes);

// Serves "image://ostrelo-photo/<fit|crop>/<radius>/<key>" from the engine's photo bytes,
// decoding on its own threads so that the user-interface thread never waits.
class PhotoImageProvider final : public QQuickAsyncImageProvider {
public:
    static constexpr const char* name = "ostrelo-photo";

    PhotoImageProvider();
    ~PhotoImageProvider() override;
    QQuickImageResponse* requestImageResponse(const QString& id,
                                              const QSize& requestedSize) override;
    const std::shared_ptr<PhotoBytesStore>& store() const { return m_store; }

    // The bytes store of `engine`, installing the provider on first use.
    static std::shared_ptr<PhotoBytesStore> storeFor(QQmlEngine* engine);

private:
    std::shared_ptr<PhotoBytesStore> m_store;
    QThreadPool m_pool;
};

} // namespace ostrelo
