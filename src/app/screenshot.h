#pragma once

#include <QString>
#include <functional>

class QQuickWindow;

namespace ostrelo {

// Waits for the window's first frame and until the scene has settled (the data that arrives
// right after it, running animations), grabs the window and writes it as PNG; `done` gets the
// outcome and a message.
void saveFirstFrame(QQuickWindow* window, const QString& path,
                    std::function<void(bool ok, const QString& message)> done);

} // namespace ostrelo
