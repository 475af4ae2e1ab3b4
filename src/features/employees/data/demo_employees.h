#pragma once

#include "features/employees/domain/employee.h"

#include <QList>

namespace ostrelo {

// The local backend's employees at start, in fixed ids: the demo worker with her account
// (the same e-mail as the worker's demo account) and two plain names. The demo work entries
// name and link these people.
QList<Employee> demoEmployees();

namespace demo {
inline const QString workerEmployeeId = QStringLiteral("employee-lena");
inline const QString secondEmployeeId = QStringLiteral("employee-milan");
inline const QString thirdEmployeeId = QStringLiteral("employee-tobias");
} // namespace demo

} // namespace ostrelo
