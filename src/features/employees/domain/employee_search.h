#pragma once

#include "features/employees/domain/employee.h"

#include <QStringList>

namespace ostrelo {

// Whether the employee's name or e-mail, lower-cased, contains the trimmed, lower-cased
// search text. An empty search matches everybody.
bool matchesEmployeeSearch(const Employee& employee, const QString& search);

// The names of the active employees, in the given order.
QStringList activeEmployeeNames(const QList<Employee>& employees);

// The suggestions for a typed name: all of them while the trimmed text is empty, otherwise
// those that contain the trimmed text ignoring case, in the given order.
QStringList filterNameSuggestions(const QStringList& names, const QString& typed);

} // namespace ostrelo
