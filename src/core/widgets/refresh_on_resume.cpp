#include "core/widgets/refresh_on_resume.h"

#include "core/data/service/write_aware_client.h"

#include <QGuiApplication>

namespace ostrelo {

RefreshOnResume::RefreshOnResume(QQuickItem* parent)
    : QQuickItem(parent) {
    // (without a GUI application, as in some tests, there is no foreground to come back to)
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        connect(app, &QGuiApplication::applicationStateChanged, this,
                &RefreshOnResume::applicationStateChanged);
}

void RefreshOnResume::applicationStateChanged(Qt::ApplicationState state) {
    if (state != Qt::ApplicationActive) {
        m_away = true;
        return;
    }
    if (std::exchange(m_away, false))
        refreshOpenLists();
}

} // namespace ostrelo
