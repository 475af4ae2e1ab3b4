#pragma once

#include "core/data/store/local_store.h"

#include <QObject>
#include <QTimer>
#include <chrono>
#include <memory>

class QQmlEngine;
class QQuickWindow;

namespace ostrelo {

// A small window that says how far the opening of the data file has come. It appears only
// when the opening takes longer than `delay`, so a quick start never flashes it; it is
// closed with this object.
class OpeningWindow : public QObject {
    Q_OBJECT
public:
    explicit OpeningWindow(bool dark,
                           std::chrono::milliseconds delay = std::chrono::milliseconds(300));
    ~OpeningWindow() override;

    void report(const LocalStore::OpeningProgress& progress);
    // The window once it is shown, else null.
    QQuickWindow* window() const { return m_window.get(); }

private:
    void show();
    void update();

    bool m_dark;
    LocalStore::OpeningProgress m_progress{LocalStore::OpeningProgress::Stage::Checking, 0, 0};
    QTimer m_delay;
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QQuickWindow> m_window;
};

} // namespace ostrelo
