/*
 * Joins the watched employees, accounts and viewer with the search text into a list of cards. A
 * change to any of these runs refresh, which rebuilds the cards, updates the status and emits
 * changed. The card actions find their target by id and call the controller; invitations and role
 * changes then report their outcome as a message.
 */
#include "features/employees/presentation/employees_view_model.h"

#include "core/l10n/texts.h"
#include "features/auth/data/auth_sources.h"
#include "features/employees/data/employees_sources.h"
#include "features/employees/domain/employee_search.h"

#include <QPointer>

namespace ostrelo {

namespace {
QString text(const char* source) {
    return Texts::current().text(source);
}
} // namespace

EmployeesViewModel::EmployeesViewModel(QObject* parent)
    : ViewModel(parent) {
    // Cards compare with EmployeeCard's own operator==, so a difference in any field counts.
    m_cards.setEquality(std::equal_to<>());
}

void EmployeesViewModel::attach(Registry& registry) {
    m_registry = &registry;
    m_status.setRetry([registry = &registry] { registry->invalidate(employeesStream); });
    m_employees = registry.watch(employeesStream);
    m_accounts = registry.watch(accountsStream);
    m_viewer = registry.watch(currentUser);
    m_controller = ControllerHandle<EmployeesController>(registry, employeesController);
    // The callbacks are set once all three handles are filled, because refresh reads every one of
    // them whichever source changed.
    m_employees.onChange([this] { refresh(); });
    m_accounts.onChange([this] { refresh(); });
    m_viewer.onChange([this] { refresh(); });
    connect(m_controller.get(), &Controller::stateChanged, this, &EmployeesViewModel::changed);
    refresh();
}

void EmployeesViewModel::setSearch(const QString& search) {
    if (search == m_search)
        return;
    m_search = search;
    refresh();
}

bool EmployeesViewModel::canManageTeam() const {
    // The property can be read before attach, when the handle is not valid yet; the answer is then
    // false.
    const auto viewer = m_viewer.isValid() ? m_viewer.value() : std::nullopt;
    return viewer && viewer->canManageTeam();
}

void EmployeesViewModel::refresh() {
    if (!m_registry)
        return;
    const AsyncValue<QList<Employee>> employees = asyncValueOf(m_employees);
    // Accounts that are not known yet count as an empty list, so the cards appear without a linked
    // account and are rebuilt when the accounts arrive.
    const auto accounts = m_accounts.value().valueOrNone().value_or(QList<AppUser>{});
    const auto viewer = m_viewer.value();
    QList<EmployeeCard> cards;
    for (const Employee& employee : employees.valueOrNone().value_or(QList<Employee>{}))
        if (matchesEmployeeSearch(employee, m_search))
            cards << employeeCard(employee, accounts, viewer);
    m_cards.setItems(cards);
    m_status.show(employees);
    // Emitted last, so that isEmpty already counts the new cards when it is read again.
    emit changed();
}

std::optional<Employee> EmployeesViewModel::employeeWithId(const QString& id) const {
    if (!m_employees.isValid())
        return std::nullopt;
    for (const Employee& employee : m_employees.value().valueOrNone().value_or(QList<Employee>{}))
        if (employee.id == id)
            return employee;
    return std::nullopt;
}

void EmployeesViewModel::setActive(const QString& id, bool active) {
    const auto employee = employeeWithId(id);
    // Asking for the state the employee already has does not reach the controller.
    if (!m_controller || !employee || employee->isActive == active)
        return;
    m_controller->setActive(*employee, active);
}

void EmployeesViewModel::invite(const QString& id) {
    const auto employee = employeeWithId(id);
    if (!m_controller || !employee)
        return;
    if (employee->email.trimmed().isEmpty()) {
        emit message(text(QT_TRANSLATE_NOOP("Texts", "This person has no email address yet.")));
        return;
    }
    doInvite(*employee);
}

// The employee is taken by value because the coroutine still needs it after the caller has
// returned.
QCoro::Task<void> EmployeesViewModel::doInvite(Employee employee) {
    QPointer<EmployeesViewModel> self(this);
    // This copy keeps the controller alive through the wait even if the view model goes away.
    auto controller = m_controller.shared();
    QCoro::Task<bool> inviting = controller->invite(employee.email, employee.name);
    const bool sent = co_await std::move(inviting);
    if (self)
        emit message(sent ? text(QT_TRANSLATE_NOOP("Texts", "Invitation sent"))
                          : text(QT_TRANSLATE_NOOP("Texts", "Something went wrong")));
}

void EmployeesViewModel::changeRole(const QString& id) {
    // The search runs over the cards on show, so an employee filtered out by the search text is
    // not found. The card's own canChangeRole is checked again before anything is sent.
    for (int row = 0; row < m_cards.rowCount(); ++row)
        if (m_cards.at(row).id == id && m_cards.at(row).canChangeRole && m_controller)
            doChangeRole(m_cards.at(row));
}

QCoro::Task<void> EmployeesViewModel::doChangeRole(EmployeeCard card) {
    QPointer<EmployeesViewModel> self(this);
    auto controller = m_controller.shared();
    // The role is toggled: "foreman" becomes worker, and "worker" becomes foreman.
    const bool makeForeman = card.role != QStringLiteral("foreman");
    const QString label = makeForeman ? text(QT_TRANSLATE_NOOP("Texts", "Make foreman"))
                                      : text(QT_TRANSLATE_NOOP("Texts", "Make worker"));
    const UserRole role = makeForeman ? UserRole::Foreman : UserRole::Worker;
    const QString accountId = card.accountId;
    QCoro::Task<bool> updating = controller->updateRole(accountId, role);
    const bool ok = co_await std::move(updating);
    if (!self)
        co_return;
    // Invalidating the accounts makes them load again, and their change runs refresh, which brings
    // the new role to the card.
    if (ok)
        m_registry->invalidate(accountsStream);
    emit message(ok ? label : text(QT_TRANSLATE_NOOP("Texts", "Something went wrong")));
}

} // namespace ostrelo
