/*
 * Keeps the employees in one in-memory table, which every method reads or changes directly. The
 * coroutines never suspend between looking up and writing, so a lookup still holds when its result
 * is stored. Rows are matched by id when saving, but by lower-cased name or address when a person
 * has to be recognized.
 */
#include "features/employees/data/local_employees_repository.h"

#include "core/data/ids.h"
#include "features/auth/data/auth_repository.h"
#include "features/employees/data/demo_employees.h"
#include "features/employees/data/employee_rows.h"

#include <algorithm>

namespace ostrelo {

namespace {
Employee plainEmployee(const QString& name) {
    return Employee{newId(), name, QString(), true, false};
}
} // namespace

LocalEmployeesRepository::LocalEmployeesRepository(const LocalData& data)
    : m_table(data.seed(demoEmployees()), data.store, employeeRecords()) {}

LocalEmployeesRepository::LocalEmployeesRepository(QList<Employee> initial)
    : m_table(std::move(initial)) {}

Stream<QList<Employee>> LocalEmployeesRepository::watchEmployees() {
    return m_table.watch().map([](QList<Employee> employees) {
        // Sorts the list handed to the lambda by value, so the table keeps its own order; the
        // stable sort leaves employees whose names differ just in case in that order.
        std::stable_sort(employees.begin(), employees.end(),
                         [](const Employee& a, const Employee& b) {
                             return a.name.toLower() < b.name.toLower();
                         });
        return employees;
    });
}

QCoro::Task<void> LocalEmployeesRepository::save(Employee employee) {
    m_table.upsert([id = employee.id](const Employee& row) { return row.id == id; }, employee);
    co_return;
}

QCoro::Task<void> LocalEmployeesRepository::remove(QString id) {
    m_table.remove([&id](const Employee& row) { return row.id == id; });
    co_return;
}

QCoro::Task<void> LocalEmployeesRepository::ensureNames(QStringList names) {
    for (const QString& given : names) {
        const QString name = given.trimmed();
        if (name.isEmpty())
            continue;
        const QString key = name.toLower();
        // The table is asked again for each name, so one inserted earlier in the loop already
        // counts: "Max" and " max " add one employee, written "Max".
        const bool known =
            m_table.find([&key](const Employee& row) { return row.name.toLower() == key; })
                .has_value();
        if (!known)
            m_table.insert(plainEmployee(name));
    }
    co_return;
}

QCoro::Task<Employee> LocalEmployeesRepository::ensureAccountEmployee(QString email,
                                                                      QString fullName,
                                                                      std::optional<QString>) {
    const QString normalized = normalizeEmail(email);
    const QString name = fullName.trimmed();
    // A blank address or name matches nobody: it would otherwise tie the account to an
    // unrelated employee without address (or without name).
    std::optional<Employee> found;
    if (!normalized.isEmpty())
        found =
            m_table.find([&](const Employee& row) { return row.email.toLower() == normalized; });
    // The address takes precedence; the name is tried when no address matched, which lets a plain
    // name from a shift become the account's employee.
    if (!found && !name.isEmpty())
        found =
            m_table.find([&](const Employee& row) { return row.name.toLower() == name.toLower(); });
    // A match keeps its id and active state, so the upsert below replaces that row; otherwise the
    // new id makes it an insert.
    const Employee base = found.value_or(plainEmployee(name));
    const Employee linked = base.withName(name).withEmail(normalized).withAccount(true);
    m_table.upsert([id = linked.id](const Employee& row) { return row.id == id; }, linked);
    co_return linked;
}

QCoro::Task<bool> LocalEmployeesRepository::sendInvitation(QString, QString, QString) {
    co_return true; // no mail facility here
}

void LocalEmployeesRepository::dispose() {
    m_table.dispose();
}

} // namespace ostrelo
