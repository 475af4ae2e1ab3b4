#pragma once

#include "core/reactive/async_value.h"
#include "core/reactive/registry.h"
#include "features/employees/data/employees_controller.h"
#include "features/employees/data/employees_repository.h"
#include "features/employees/domain/employee.h"

#include <QStringList>
#include <memory>

namespace ostrelo {

extern const SourceDef<std::shared_ptr<EmployeesRepository>> employeesRepository;
extern const SourceDef<AsyncValue<QList<Employee>>> employeesStream;
// The names of the active employees in stream order; empty while the list loads.
extern const SourceDef<QStringList> employeeNameSuggestions;
extern const SourceDef<std::shared_ptr<EmployeesController>> employeesController;

} // namespace ostrelo
