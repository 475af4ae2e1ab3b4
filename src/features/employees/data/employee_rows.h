#pragma once

#include "features/employees/domain/employee.h"

#include <QJsonObject>

namespace ostrelo {

// An employee as a row of `employees` (without `user_id`, which only links an account).
QJsonObject employeeToRow(const Employee& employee);
// Any `user_id` marks an account; a missing `is_active` counts as active.
Employee employeeFromRow(const QJsonObject& row);

} // namespace ostrelo
