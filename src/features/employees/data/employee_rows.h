#pragma once

#include "core/data/store/stored_record.h"
#include "features/employees/domain/employee.h"

#include <QJsonObject>

namespace ostrelo {

// An employee as a row of `employees` (without `user_id`, which only links an account).
QJsonObject employeeToRow(const Employee& employee);
// Any `user_id` marks an account; a missing `is_active` counts as active.
Employee employeeFromRow(const QJsonObject& row);

// Employees as the local store keeps them: their rows, with a flag for a linked account.
RecordCodec<Employee> employeeRecords();

} // namespace ostrelo
