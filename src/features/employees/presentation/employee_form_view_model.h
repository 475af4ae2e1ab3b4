#pragma once

#include "core/widgets/view_model.h"
#include "features/employees/data/employees_controller.h"
#include "features/employees/presentation/employee_form_check.h"

#include <QtQml/qqmlregistration.h>

namespace ostrelo {

// The add/edit sheet of an employee. With an empty `employeeId` it adds a new employee
// (with an e-mail: a worker account, its employee record and an invitation); otherwise it
// edits the name and e-mail of that employee, or deletes it. `done` closes the sheet; a
// failure stays in the sheet as a message.
class EmployeeFormViewModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString employeeId READ employeeId NOTIFY changed)
    Q_PROPERTY(bool isNew READ isNew NOTIFY changed)
    Q_PROPERTY(QString initialName READ initialName NOTIFY changed)
    Q_PROPERTY(QString initialEmail READ initialEmail NOTIFY changed)
    Q_PROPERTY(QString nameError READ nameError NOTIFY changed)
    Q_PROPERTY(QString emailError READ emailError NOTIFY changed)
    Q_PROPERTY(QString passwordError READ passwordError NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
public:
    explicit EmployeeFormViewModel(QObject* parent = nullptr)
        : ViewModel(parent) {}
    void attach(Registry& registry) override;

    QString employeeId() const { return m_employeeId; }
    bool isNew() const { return m_employeeId.isEmpty(); }
    QString initialName() const { return m_original.name; }
    QString initialEmail() const { return m_original.email; }
    QString nameError() const { return m_errors.name; }
    QString emailError() const { return m_errors.email; }
    QString passwordError() const { return m_errors.password; }
    bool busy() const { return m_controller && m_controller->isBusy(); }

    // Starts the form afresh for that employee (empty id: a new one), with a working copy
    // taken from the current list.
    Q_INVOKABLE void edit(const QString& id);
    Q_INVOKABLE void save(const QString& name, const QString& email, bool withPassword,
                          const QString& password);
    Q_INVOKABLE void remove();

signals:
    void changed();
    void done();
    void message(const QString& text);

private:
    void takeWorkingCopy();
    QCoro::Task<void> finish(QCoro::Task<bool> action);

    Registry* m_registry = nullptr;
    SourceHandle<std::shared_ptr<EmployeesController>> m_controllerHandle;
    std::shared_ptr<EmployeesController> m_controller;
    QString m_employeeId;
    Employee m_original;
    EmployeeFormErrors m_errors;
};

} // namespace ostrelo
