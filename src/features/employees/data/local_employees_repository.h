#pragma once

#include "core/data/in_memory_table.h"
#include "core/data/store/local_data.h"
#include "features/employees/data/employees_repository.h"

namespace ostrelo {

// Employees in memory, starting with the demo employees. Lists come sorted by name compared
// lower-cased. Invitations are not sent anywhere.
class LocalEmployeesRepository final : public EmployeesRepository {
public:
    // The demo employees, or none; kept in the local store when there is one.
    explicit LocalEmployeesRepository(const LocalData& data = {});
    explicit LocalEmployeesRepository(QList<Employee> initial);

    Stream<QList<Employee>> watchEmployees() override;
    QCoro::Task<void> save(Employee employee) override;
    QCoro::Task<void> remove(QString id) override;
    QCoro::Task<void> ensureNames(QStringList names) override;
    QCoro::Task<Employee> ensureAccountEmployee(QString email, QString fullName,
                                                std::optional<QString> userId) override;
    QCoro::Task<bool> sendInvitation(QString email, QString language, QString name) override;
    void dispose() override;

private:
    InMemoryTable<Employee> m_table;
};

} // namespace ostrelo
