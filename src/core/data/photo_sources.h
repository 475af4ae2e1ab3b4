#pragma once

#include "core/data/image_picker.h"
#include "core/data/photo_service.h"
#include "core/reactive/registry.h"

#include <memory>

namespace ostrelo {

// The platform's image chooser (the file dialog on the desktop); tests override it.
extern const SourceDef<std::shared_ptr<ImagePicker>> imagePicker;
// The platform's camera (none on the desktop).
extern const SourceDef<std::shared_ptr<Camera>> camera;
extern const SourceDef<std::shared_ptr<PhotoService>> photoService;

} // namespace ostrelo
