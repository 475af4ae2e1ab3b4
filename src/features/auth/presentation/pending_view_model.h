#pragma once

#include "core/widgets/view_model.h"
#include "features/auth/data/auth_controller.h"
#include "features/auth/domain/app_user.h"

#include <QtQml/qqmlregistration.h>
#include <optional>

namespace ostrelo {

// The approval screen: blocked or waiting (with the foreman's name when known), retry and
// sign-out.
class PendingViewModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool blocked READ blocked NOTIFY blockedChanged)
    Q_PROPERTY(QString foremanName READ foremanName NOTIFY foremanNameChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
public:
    explicit PendingViewModel(QObject* parent = nullptr)
        : ViewModel(parent) {}
    void attach(Registry& registry) override;

    bool blocked() const;
    QString foremanName() const;
    bool busy() const { return m_controller && m_controller->isBusy(); }

    // Reads the account state again from the backend.
    Q_INVOKABLE void retry();
    Q_INVOKABLE void signOut();

signals:
    void blockedChanged();
    void foremanNameChanged();
    void busyChanged();

private:
    Registry* m_registry = nullptr;
    SourceHandle<std::optional<AppUser>> m_user;
    ControllerHandle<AuthController> m_controller;
};

} // namespace ostrelo
