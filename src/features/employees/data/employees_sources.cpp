/*
 * Wires the employee data into the registry. The repository source has a local and a hosted
 * factory; the stream source watches whichever repository results, and the name suggestions are
 * derived from that stream. The controller gets the same repository, so what it changes is what
 * the stream reports on.
 */
#include "features/employees/data/employees_sources.h"

#include "core/data/repository_source.h"
#include "core/data/store/local_data.h"
#include "core/preferences/preferences_sources.h"
#include "features/auth/data/auth_sources.h"
#include "features/employees/data/local_employees_repository.h"
#include "features/employees/data/supabase_employees_repository.h"
#include "features/employees/domain/employee_search.h"

namespace ostrelo {

const SourceDef<std::shared_ptr<EmployeesRepository>> employeesRepository =
    repositorySource<EmployeesRepository>(
        QStringLiteral("employeesRepository"),
        [](Ref& ref) { return std::make_shared<LocalEmployeesRepository>(ref.watch(localData)); },
        [](Ref& ref) {
            return std::make_shared<SupabaseEmployeesRepository>(ref.watch(supabaseClient));
        });

const SourceDef<AsyncValue<QList<Employee>>> employeesStream =
    streamSource<QList<Employee>>(QStringLiteral("employeesStream"), Lifetime::Kept, [](Ref& ref) {
        return ref.watch(employeesRepository)->watchEmployees();
    });

const SourceDef<QStringList> employeeNameSuggestions(
    QStringLiteral("employeeNameSuggestions"), Lifetime::AutoDispose, [](Ref& ref) {
        const auto employees = ref.watch(employeesStream);
        if (employees.isLoading())
            return QStringList();
        // Without a value, as after a failed load, this falls back to an empty list, so the
        // suggestions never carry an error to the name field.
        return activeEmployeeNames(employees.valueOrNone().value_or(QList<Employee>{}));
    });

const SourceDef<std::shared_ptr<EmployeesController>> employeesController =
    controllerSource<EmployeesController>(QStringLiteral("employeesController"), [](Ref& ref) {
        const auto locale = ref.read(localeController);
        // The lambda keeps the locale controller and asks it at each call. A language string taken
        // here would stay fixed when the user switches the language later.
        return makeController<EmployeesController>(ref.watch(employeesRepository),
                                                   ref.watch(authRepository),
                                                   [locale] { return locale->language(); });
    });

} // namespace ostrelo
