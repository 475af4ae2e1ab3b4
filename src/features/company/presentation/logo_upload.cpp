/*
 * Picks an image, stores it as the company logo and turns each outcome into the text to show.
 */
#include "features/company/presentation/logo_upload.h"

#include "core/l10n/texts.h"
#include "core/reactive/error_info.h"

namespace ostrelo {

QString somethingWentWrong(const QString& detail) {
    const QString base = Texts::current().text(QT_TRANSLATE_NOOP("Texts", "Something went wrong"));
    return detail.isEmpty() ? base : base + QStringLiteral(" — ") + detail;
}

// Both services are taken as shared pointers by value, so they live through the waits even if the
// calling screen is closed.
QCoro::Task<QString> pickAndStoreLogo(std::shared_ptr<PhotoService> photos,
                                      std::shared_ptr<CompanyController> controller, int source) {
    std::optional<QByteArray> bytes;
    // A failed pick arrives as an exception, a failed store as false from setLogo; both end in the
    // same kind of message.
    try {
        QCoro::Task<std::optional<QByteArray>> picking =
            photos->pickImageBytes(source == 0 ? PhotoSource::Camera : PhotoSource::Gallery);
        bytes = co_await std::move(picking);
    } catch (...) {
        co_return somethingWentWrong(ErrorInfo::fromCurrent().text);
    }
    if (!bytes)
        co_return QString();
    QCoro::Task<bool> storing = controller->setLogo(bytes);
    const bool stored = co_await std::move(storing);
    co_return stored ? Texts::current().text(QT_TRANSLATE_NOOP("Texts", "Saved"))
                     : somethingWentWrong(controller->errorText());
}

} // namespace ostrelo
