#include "core/widgets/refresh_on_resume.h"

#include "core/data/service/write_aware_client.h"

#include <QGuiApplication>

namespace ostrelo {

RefreshOnResume::RefreshOnResume(QQuickItem* parent)
    : QQuickItem(parent) {
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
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
