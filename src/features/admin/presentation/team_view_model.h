#pragma once

#include "core/widgets/async_status.h"
#include "core/widgets/view_model.h"
#include "features/auth/data/auth_controller.h"
#include "features/auth/domain/app_user.h"

#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace ostrelo {

// The team panel of a foreman's console: the people he leads with their status, and approving,
// blocking and unblocking them. Rows follow the accounts as the service reports them.
class TeamViewModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AsyncStatus* status READ status CONSTANT)
    // One map per member: id, fullName, email, initial, status ("pending", "active",
    // "blocked").
    Q_PROPERTY(QVariantList members READ members NOTIFY changed)
    Q_PROPERTY(QVariantList pending READ pending NOTIFY changed)
    Q_PROPERTY(int pendingCount READ pendingCount NOTIFY changed)
    Q_PROPERTY(QString pendingText READ pendingText NOTIFY changed)   // "2 approvals pending"
    Q_PROPERTY(QString requestsText READ requestsText NOTIFY changed) // "2 open requests"
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
public:
    explicit TeamViewModel(QObject* parent = nullptr);
    void attach(Registry& registry) override;

    AsyncStatus* status() const { return m_status; }
    QVariantList members() const { return m_members; }
    QVariantList pending() const { return m_pending; }
    int pendingCount() const { return int(m_pending.size()); }
    QString pendingText() const { return m_pendingText; }
    QString requestsText() const { return m_requestsText; }
    bool busy() const { return m_controller && m_controller->isBusy(); }

    // Approves or unblocks (`active`) or blocks a member; a failure is said through `message`.
    Q_INVOKABLE void setActive(const QString& userId, bool active);

signals:
    void changed();
    void message(const QString& text);

private:
    void refresh();
    QCoro::Task<void> doSetStatus(QString userId, MembershipStatus status);

    AsyncStatus* m_status;
    SourceHandle<AsyncValue<QList<AppUser>>> m_accounts;
    SourceHandle<QList<AppUser>> m_team;
    ControllerHandle<AuthController> m_controller;
    QList<AppUser> m_teamList;
    QVariantList m_members;
    QVariantList m_pending;
    QString m_pendingText;
    QString m_requestsText;
};

} // namespace ostrelo
