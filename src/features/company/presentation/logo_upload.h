#pragma once

#include "core/data/photo_service.h"
#include "features/company/data/company_controller.h"

#include <memory>
#include <qcoro/qcorotask.h>

namespace ostrelo {

// "Upload logo" of the profile and the setup: picks one image from the camera (`source` 0)
// or the gallery, shrunk by the photo service, and stores it as the company's logo at once.
// Gives what to tell the user: "Saved", or "Something went wrong — <why>"; nothing when the
// pick was cancelled.
QCoro::Task<QString> pickAndStoreLogo(std::shared_ptr<PhotoService> photos,
                                      std::shared_ptr<CompanyController> controller, int source);

// "Something went wrong", followed by the reason when there is one.
QString somethingWentWrong(const QString& detail);

} // namespace ostrelo
