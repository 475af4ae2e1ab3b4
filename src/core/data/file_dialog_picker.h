#pragma once

#include "core/data/image_picker.h"

namespace ostrelo {

// Chooses images with the desktop's file dialog (native where the platform has one). Needs a
// widget application; without one it logs the fault and gives nothing.
class FileDialogImagePicker final : public ImagePicker {
public:
    QCoro::Task<QList<PickedImage>> pickImages(bool multiple) override;
};

} // namespace ostrelo
