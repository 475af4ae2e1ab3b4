/*
 * Drives the employee form: edit selects an employee and loads a working copy, save validates and
 * then adds or updates, and remove deletes. Saving and removing pass their controller task to
 * finish, which turns the result into done or message. Both return at once until attach has
 * supplied a controller, and while that controller is busy.
 */
#include "features/employees/presentation/employee_form_view_model.h"

#include "core/l10n/texts.h"
#include "features/auth/data/auth_controller.h"
#include "features/employees/data/employees_sources.h"

#include <QPointer>

namespace ostrelo {

void EmployeeFormViewModel::attach(Registry& registry) {
    m_registry = &registry;
    m_controllerHandle = registry.watch(employeesController);
    m_controller = m_controllerHandle.value();
    connect(m_controller.get(), &Controller::stateChanged, this, &EmployeeFormViewModel::changed);
    // edit may have run before there was a registry to read from, so the copy is loaded again
    // here.
    takeWorkingCopy();
}

void EmployeeFormViewModel::edit(const QString& id) {
    m_employeeId = id;
    takeWorkingCopy();
}

void EmployeeFormViewModel::takeWorkingCopy() {
    m_original = Employee{};
    m_errors = {};
    if (m_registry && !m_employeeId.isEmpty()) {
        try {
            const auto employees = m_registry->read(employeesStream).valueOrNone();
            for (const Employee& employee : employees.value_or(QList<Employee>{}))
                if (employee.id == m_employeeId)
                    m_original = employee;
        } catch (...) { // no list, no working copy: saving refuses below
        }
    }
    emit changed();
}

void EmployeeFormViewModel::save(const QString& name, const QString& email, bool withPassword,
                                 const QString& password) {
    if (!m_controller || busy())
        return;
    m_errors = checkEmployeeForm(Validators(Texts::current()), isNew(), name, email, withPassword,
                                 password);
    emit changed();
    if (!m_errors.isValid())
        return;
    if (isNew()) {
        const std::optional<QString> temporary =
            withPassword ? std::optional<QString>(password) : std::nullopt;
        finish(m_controller->addWorker(email, name, temporary));
    } else if (m_original.id.isEmpty()) { // the employee is gone
        emit message(Texts::current().text(QT_TRANSLATE_NOOP("Texts", "Something went wrong")));
    } else {
        // The update is built on the working copy, with just the name and e-mail replaced.
        finish(m_controller->save(m_original.withName(name.trimmed()).withEmail(email.trimmed())));
    }
}

void EmployeeFormViewModel::remove() {
    if (!m_controller || busy() || isNew())
        return;
    finish(m_controller->remove(m_employeeId));
}

QCoro::Task<void> EmployeeFormViewModel::finish(QCoro::Task<bool> action) {
    // The form may be destroyed while the action runs. The QPointer detects that, and the local
    // shared pointer keeps the controller alive so that its error can be read afterwards.
    QPointer<EmployeeFormViewModel> self(this);
    auto controller = m_controller;
    const bool ok = co_await std::move(action);
    if (!self)
        co_return;
    if (ok)
        emit done();
    else
        emit message(authErrorMessage(controller->error(), Texts::current()));
}

} // namespace ostrelo
