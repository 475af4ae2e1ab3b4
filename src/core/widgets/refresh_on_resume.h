#pragma once

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace ostrelo {

// Placed at the root of the window: every time the application comes back to the foreground
// while it exists, the open lists of the remote backend fetch again.
class RefreshOnResume : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit RefreshOnResume(QQuickItem* parent = nullptr);

    // Tells it about a change of the application's state (the application does, tests may).
    void applicationStateChanged(Qt::ApplicationState state);

private:
    bool m_away = false;
};

} // namespace ostrelo
