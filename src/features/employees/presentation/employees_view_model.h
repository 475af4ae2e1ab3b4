#pragma once

#include "core/widgets/async_status.h"
#include "core/widgets/value_list_model.h"
#include "core/widgets/view_model.h"
#include "features/auth/domain/app_user.h"
#include "features/employees/data/employees_controller.h"
#include "features/employees/presentation/employee_card.h"

#include <QtQml/qqmlregistration.h>
#include <optional>

namespace ostrelo {

// The employees screen: the searched list of cards, whether the list is loading or failed
// (`status`, with "Retry"), whether the viewer manages the team,
// and the card actions (active switch, invitation, role change), each confirmed or refused
// with a message.
class EmployeesViewModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QAbstractItemModel* employees READ employees CONSTANT)
    Q_PROPERTY(QString search READ search WRITE setSearch NOTIFY changed)
    Q_PROPERTY(AsyncStatus* status READ status CONSTANT)
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY changed)
    Q_PROPERTY(bool canManageTeam READ canManageTeam NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
public:
    explicit EmployeesViewModel(QObject* parent = nullptr);
    void attach(Registry& registry) override;

    ValueListModel* employees() { return &m_cards; }
    QString search() const { return m_search; }
    void setSearch(const QString& search);
    AsyncStatus* status() { return &m_status; }
    bool isEmpty() const { return m_cards.rowCount() == 0; }
    bool canManageTeam() const;
    bool busy() const { return m_controller && m_controller->isBusy(); }

    Q_INVOKABLE void setActive(const QString& id, bool active);
    Q_INVOKABLE void invite(const QString& id);
    // "Make foreman" / "Make worker" on the card's linked account.
    Q_INVOKABLE void changeRole(const QString& id);

signals:
    void changed();
    void message(const QString& text);

private:
    void refresh();
    std::optional<Employee> employeeWithId(const QString& id) const;
    QCoro::Task<void> doInvite(Employee employee);
    QCoro::Task<void> doChangeRole(EmployeeCard card);

    Registry* m_registry = nullptr;
    SourceHandle<AsyncValue<QList<Employee>>> m_employees;
    SourceHandle<AsyncValue<QList<AppUser>>> m_accounts;
    SourceHandle<std::optional<AppUser>> m_viewer;
    ControllerHandle<EmployeesController> m_controller;
    ValueList<EmployeeCard> m_cards;
    QString m_search;
    AsyncStatus m_status;
};

} // namespace ostrelo
