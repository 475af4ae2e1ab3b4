/*
 * Turns the watched current user into a blocked flag and a foreman name, and passes retry and
 * sign-out on to the registry and the auth controller, so both do nothing until attach has set
 * these.
 */
#include "features/auth/presentation/pending_view_model.h"

#include "features/auth/data/auth_sources.h"

namespace ostrelo {

void PendingViewModel::attach(Registry& registry) {
    m_registry = &registry;
    m_user = registry.watch(currentUser);
    const auto userChanged = [this] {
        emit blockedChanged();
        emit foremanNameChanged();
    };
    m_user.onChange(userChanged);
    m_controller = ControllerHandle<AuthController>(registry, authController);
    connect(m_controller.get(), &Controller::stateChanged, this, &PendingViewModel::busyChanged);
    // The handlers report later changes, so the values already present at attach are announced
    // once by hand.
    userChanged();
    emit busyChanged();
}

bool PendingViewModel::blocked() const {
    const auto user = m_user.isValid() ? m_user.value() : std::nullopt;
    return user && user->status == MembershipStatus::Blocked;
}

QString PendingViewModel::foremanName() const {
    const auto user = m_user.isValid() ? m_user.value() : std::nullopt;
    // No user and a user without a foreman name both give an empty string.
    return user ? user->foremanName.value_or(QString()).trimmed() : QString();
}

void PendingViewModel::retry() {
    if (m_registry)
        m_registry->invalidate(authStateChanges);
}

void PendingViewModel::signOut() {
    if (m_controller)
        m_controller->signOut();
}

} // namespace ostrelo
