#include "app/screenshot.h"

#include <QImage>
#include <QPointer>
#include <QQuickWindow>
#include <QTimer>

namespace ostrelo {

namespace {
// How long the window must render no new frame before it counts as settled: a few frames
// of the render loop.
constexpr int settleMs = 64;
} // namespace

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
    // Grab once the scene has settled: after the first frame, as soon as no new frame has
    // been rendered for a short while. Data arriving from sources, the spinner while it loads
    // and the cross-fade from loading to data (180 ms) all render frames, so the picture shows
    // the screen as it rests, without waiting longer than it needs.
    auto* settled = new QTimer(window);
    settled->setSingleShot(true);
    settled->setInterval(settleMs);
    QObject::connect(settled, &QTimer::timeout, window, grab);
    QObject::connect(window, &QQuickWindow::frameSwapped, settled, qOverload<>(&QTimer::start));
    // A platform that never presents a frame, or a scene that never rests, still gets its
    // picture.
    QTimer::singleShot(3000, window, grab);
}

} // namespace ostrelo
