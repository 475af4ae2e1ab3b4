/*
 * Picks the home screen's kind from the signed-in user and picks again whenever that user changes.
 */
#include "features/home/presentation/home_hub_view_model.h"

#include "features/auth/data/auth_sources.h"

namespace ostrelo {

void HomeHubViewModel::attach(Registry& registry) {
    m_user = registry.watch(currentUser);
    m_user.onChange([this] { refresh(); });
    refresh();
}

void HomeHubViewModel::refresh() {
    const auto user = m_user.isValid() ? m_user.value() : std::nullopt;
    // Administrators run the company from the same console as its foremen.
    const QString kind = !user                   ? QString()
                         : user->canManageTeam() ? QStringLiteral("console")
                                                 : QStringLiteral("hub");
    // User updates that leave the kind as it was send no signal, so the view is not told to switch
    // homes for them.
    if (kind != m_kind) {
        m_kind = kind;
        emit kindChanged();
    }
}

} // namespace ostrelo
