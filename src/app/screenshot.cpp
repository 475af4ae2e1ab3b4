#include "app/screenshot.h"

#include <QImage>
#include <QPointer>
#include <QQuickWindow>
#include <QTimer>

namespace ostrelo {

void saveFirstFrame(QQuickWindow* window, const QString& path,
                    std::function<void(bool, const QString&)> done) {
    auto finished = std::make_shared<bool>(false);
    QPointer<QQuickWindow> target(window);
    auto grab = [target, path, done, finished] {
        if (*finished)
            return;
        *finished = true;
        if (!target) {
            done(false, QStringLiteral("the window went away before its first frame"));
            return;
        }
        const QImage image = target->grabWindow();
        if (image.isNull()) {
            done(false, QStringLiteral("the window could not be grabbed"));
            return;
        }
        if (!image.save(path, "PNG")) {
            done(false, QStringLiteral("could not write %1").arg(path));
            return;
        }
        done(true,
             QStringLiteral("wrote %1 (%2x%3)").arg(path).arg(image.width()).arg(image.height()));
    };
    // After the first frame, let the events queued meanwhile (data arriving from sources)
    // run and the cross-fade from loading to data (180 ms) end, then grab: grabWindow renders
    // the scene as it is at that moment.
    QObject::connect(
        window, &QQuickWindow::frameSwapped, window, [grab] { QTimer::singleShot(250, grab); },
        Qt::SingleShotConnection);
    // A platform that never presents a frame still gets its picture.
    QTimer::singleShot(3000, window, grab);
}

} // namespace ostrelo
