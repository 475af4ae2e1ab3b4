/*
 * Wires the photo service: the file-dialog picker and the NoCamera are built on their own, and the
 * service is assembled from what those two sources and the app clock give.
 */
#include "core/data/photo_sources.h"

#include "core/data/file_dialog_picker.h"
#include "core/utils/clock.h"

namespace ostrelo {

const SourceDef<std::shared_ptr<ImagePicker>> imagePicker(
    QStringLiteral("imagePicker"), Lifetime::Kept,
    [](Ref&) -> std::shared_ptr<ImagePicker> { return std::make_shared<FileDialogImagePicker>(); });

const SourceDef<std::shared_ptr<Camera>> camera(QStringLiteral("camera"), Lifetime::Kept,
                                                [](Ref&) -> std::shared_ptr<Camera> {
                                                    return std::make_shared<NoCamera>();
                                                });

const SourceDef<std::shared_ptr<PhotoService>>
    photoService(QStringLiteral("photoService"), Lifetime::Kept, [](Ref& ref) {
        // Goes through ref instead of constructing, so an override of either source reaches the
        // service.
        return std::make_shared<PhotoService>(ref.watch(imagePicker), ref.watch(camera),
                                              ref.watch(appClock));
    });

} // namespace ostrelo
