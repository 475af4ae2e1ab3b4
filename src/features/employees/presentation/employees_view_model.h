#pragma once

#include "core/widgets/view_model.h"
#include "features/auth/domain/app_user.h"
#include "features/employees/data/employees_controller.h"
#include "features/employees/presentation/employee_card_model.h"

#include <QtQml/qqmlregistration.h>
#include <optional>

namespace ostrelo {

// The employees screen: the searched list of cards, whether the viewer manages the team,
// and the card actions (active switch, invitation, role change), each confirmed or refused
// with a message.
class EmployeesViewModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QAbstractItemModel* employees READ employees CONSTANT)
    Q_PROPERTY(QString search READ search WRITE setSearch NOTIFY changed)
    Q_PROPERTY(bool hasValue READ hasValue NOTIFY changed)
    Q_PROPERTY(QString errorText READ errorText NOTIFY changed)
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY changed)
    Q_PROPERTY(bool canManageTeam READ canManageTeam NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
public:
    explicit EmployeesViewModel(QObject* parent = nullptr);
    void attach(Registry& registry) override;

    EmployeeCardModel* employees() { return &m_cards; }
    QString search() const { return m_search; }
    void setSearch(const QString& search);
    bool hasValue() const { return m_hasValue; }
    QString errorText() const { return m_errorText; }
    bool isEmpty() const { return m_cards.rowCount() == 0; }
    bool canManageTeam() const;
    bool busy() const { return m_controller && m_controller->isBusy(); }

    Q_INVOKABLE void retry();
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
    SourceHandle<std::shared_ptr<EmployeesController>> m_controllerHandle;
    std::shared_ptr<EmployeesController> m_controller;
    EmployeeCardModel m_cards;
    QString m_search;
    bool m_hasValue = false;
    QString m_errorText;
};

} // namespace ostrelo
