/*
 * Builds the starting employees anew on each call: one with an e-mail and an account, two with
 * neither, all active.
 */
#include "features/employees/data/demo_employees.h"

namespace ostrelo {

QList<Employee> demoEmployees() {
    return {
        Employee{demo::workerEmployeeId, QStringLiteral("Lena Brandt"),
                 QStringLiteral("worker@ostrelo.example"), true, true},
        Employee{demo::secondEmployeeId, QStringLiteral("Milan Hoxha"), QString(), true, false},
        Employee{demo::thirdEmployeeId, QStringLiteral("Tobias Wendt"), QString(), true, false},
    };
}

} // namespace ostrelo
