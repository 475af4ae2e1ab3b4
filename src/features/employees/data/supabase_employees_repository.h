#pragma once

#include "core/data/service/supabase_client.h"
#include "features/employees/data/employees_repository.h"

namespace ostrelo {

// The company's employees in the hosted service's `employees` table; invitations go out
// through the service's `send-invite` function.
class SupabaseEmployeesRepository final : public EmployeesRepository {
public:
    explicit SupabaseEmployeesRepository(std::shared_ptr<SupabaseClient> client);

    Stream<QList<Employee>> watchEmployees() override;
    QCoro::Task<void> save(Employee employee) override;
    QCoro::Task<void> remove(QString id) override;
    // The service compares names exactly: a name that differs from an employee's only in
    // letter case is added again.
    QCoro::Task<void> ensureNames(QStringList names) override;
    QCoro::Task<Employee> ensureAccountEmployee(QString email, QString fullName,
                                                std::optional<QString> userId) override;
    QCoro::Task<bool> sendInvitation(QString email, QString language, QString name) override;
    void dispose() override {}

private:
    std::shared_ptr<SupabaseClient> m_client;
};

} // namespace ostrelo
