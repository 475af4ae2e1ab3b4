#pragma once

#include "core/reactive/stream.h"
#include "features/employees/domain/employee.h"

#include <QStringList>
#include <optional>
#include <qcoro/qcorotask.h>

namespace ostrelo {

// The company's employees.
class EmployeesRepository {
public:
    virtual ~EmployeesRepository() = default;

    // Every employee of the company; again after every change.
    virtual Stream<QList<Employee>> watchEmployees() = 0;
    // Inserts or replaces by id.
    virtual QCoro::Task<void> save(Employee employee) = 0;
    // No failure when there is no such employee.
    virtual QCoro::Task<void> remove(QString id) = 0;
    // Every name that is not an employee yet becomes one (names are trimmed; blank names are
    // skipped).
    virtual QCoro::Task<void> ensureNames(QStringList names) = 0;
    // Finds or creates the employee record of an account and marks it as having one.
    virtual QCoro::Task<Employee> ensureAccountEmployee(QString email, QString fullName,
                                                        std::optional<QString> userId) = 0;
    // Mails an invitation to sign in; true when it was sent.
    virtual QCoro::Task<bool> sendInvitation(QString email, QString language, QString name) = 0;
    virtual void dispose() = 0;
};

} // namespace ostrelo
