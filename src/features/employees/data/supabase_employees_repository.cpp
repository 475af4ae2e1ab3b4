/*
 * Reads and writes the employees through the service's REST interface, one or two requests per
 * action. Rows are converted by the functions shared with the local store, and the watched list is
 * queried afresh instead of being patched from the local writes. Request errors pass through to
 * the caller, except the one refusal that ensureAccountEmployee() expects and answers with an
 * update.
 */
#include "features/employees/data/supabase_employees_repository.h"

#include "core/data/ids.h"
#include "core/data/service/service_error.h"
#include "core/data/service/watch_query.h"
#include "features/auth/data/auth_repository.h"
#include "features/employees/data/employee_rows.h"

#include <QSet>

namespace ostrelo {

namespace {
const QString kTable = QStringLiteral("employees");
}

SupabaseEmployeesRepository::SupabaseEmployeesRepository(std::shared_ptr<SupabaseClient> client)
    : m_client(std::move(client)) {}

Stream<QList<Employee>> SupabaseEmployeesRepository::watchEmployees() {
    // The query below captures this handle by value, so it can run again without touching the
    // repository object.
    auto rest = m_client->rest();
    return watchQuery<QList<Employee>>(
        m_client->realtime(),
        [rest]() -> QCoro::Task<QList<Employee>> {
            QCoro::Task<QJsonArray> selecting =
                rest->selectAll(kTable, RestQuery()
                                            .select(QStringLiteral("*"))
                                            .order(QStringLiteral("full_name"))
                                            .order(QStringLiteral("id"), true, std::nullopt));
            const QJsonArray rows = co_await selecting;
            QList<Employee> employees;
            employees.reserve(rows.size());
            for (const QJsonValue& row : rows)
                employees.append(employeeFromRow(row.toObject()));
            co_return employees;
        },
        {kTable});
}

QCoro::Task<void> SupabaseEmployeesRepository::save(Employee employee) {
    // The row carries no `user_id`, so hasAccount is not written here; the link to an account is
    // set in ensureAccountEmployee().
    QCoro::Task<QJsonArray> upserting = m_client->rest()->insert(
        kTable, QJsonArray{employeeToRow(employee)}, WriteOptions::upserting());
    co_await upserting;
}

QCoro::Task<void> SupabaseEmployeesRepository::remove(QString id) {
    QCoro::Task<QJsonArray> deleting =
        m_client->rest()->remove(kTable, RestQuery().eq(QStringLiteral("id"), id));
    co_await deleting;
}

QCoro::Task<void> SupabaseEmployeesRepository::ensureNames(QStringList names) {
    QStringList wanted;
    for (const QString& name : names) {
        const QString trimmed = name.trimmed();
        // Drops exact repeats; names that differ in case both stay, and are told apart or merged
        // by the lower-cased comparison further down.
        if (!trimmed.isEmpty() && !wanted.contains(trimmed))
            wanted << trimmed;
    }
    // With no names left there is nothing to ask for, so no request is made.
    if (wanted.isEmpty())
        co_return;

    QCoro::Task<QJsonArray> selecting = m_client->rest()->select(
        kTable,
        RestQuery().select(QStringLiteral("full_name")).in(QStringLiteral("full_name"), wanted));
    const QJsonArray rows = co_await selecting;
    // Lower-casing works on the rows the exact query returned. With "Max" stored and "Max" and
    // "max" wanted, the row "Max" comes back and rules out both; with just "max" wanted, no row
    // comes back and it is added.
    QSet<QString> known;
    for (const QJsonValue& row : rows)
        known.insert(row[QLatin1String("full_name")].toString().trimmed().toLower());

    QJsonArray added;
    for (const QString& name : wanted)
        if (!known.contains(name.toLower()))
            added.append(
                QJsonObject{{QStringLiteral("id"), newId()}, {QStringLiteral("full_name"), name}});
    if (added.isEmpty())
        co_return;
    QCoro::Task<QJsonArray> inserting =
        m_client->rest()->insert(kTable, added, WriteOptions::insertingMissing());
    co_await inserting;
}

QCoro::Task<Employee>
SupabaseEmployeesRepository::ensureAccountEmployee(QString email, QString fullName,
                                                   std::optional<QString> userId) {
    // One employee per company and address, also when two devices add the same person at
    // once: the service keeps the address unique per company (lower-case), so the row is
    // inserted, and a refusal for an address already there turns into the update of that
    // employee. (An upsert keyed on the address would also overwrite the employee's id,
    // which the shifts refer to.)
    const QString normalized = normalizeEmail(email);
    QString account;
    // A given id wins, even an empty one, which ends as null; the signed-in user's id is used when
    // none was passed.
    if (userId)
        account = *userId;
    else if (const auto& session = m_client->auth().session())
        account = session->userId();
    const QJsonValue accountValue = account.isEmpty() ? QJsonValue() : QJsonValue(account);
    const QJsonObject row{
        {QStringLiteral("id"), newId()},
        {QStringLiteral("full_name"), fullName.trimmed()},
        {QStringLiteral("email"), normalized.isEmpty() ? QJsonValue() : QJsonValue(normalized)},
        {QStringLiteral("user_id"), accountValue},
    };
    QJsonArray written;
    bool taken = false;
    try {
        WriteOptions options;
        // Asks for the written row back, since the result is built from what the service stored,
        // not from what was sent.
        options.returning = QStringLiteral("*");
        QCoro::Task<QJsonArray> inserting =
            m_client->rest()->insert(kTable, QJsonArray{row}, options);
        written = co_await inserting;
    } catch (const ServiceError& error) {
        // 23505 is PostgreSQL's code for a unique violation. Without an address the conflict
        // cannot be about one, and there would be nothing to find the employee by, so the error
        // goes on to the caller.
        if (error.code() != QLatin1String("23505") || normalized.isEmpty())
            throw;
        // The update has to wait until after the handler, because C++ does not allow co_await
        // inside a catch block.
        taken = true;
    }
    if (taken) {
        // The id is left out of the changes: the one generated above is discarded and the existing
        // employee keeps its own.
        const QJsonObject changes{{QStringLiteral("full_name"), fullName.trimmed()},
                                  {QStringLiteral("user_id"), accountValue}};
        QCoro::Task<QJsonArray> updating = m_client->rest()->updateExisting(
            kTable, changes, RestQuery().eq(QStringLiteral("email"), normalized),
            QStringLiteral("*"));
        written = co_await updating;
    }
    // Guards first() below. No row can come back if, say, the employee was deleted between the
    // refused insert and the update.
    if (written.size() != 1)
        throw Failure(QStringLiteral("employees: expected the written row back, got %1 rows")
                          .arg(written.size()));
    co_return employeeFromRow(written.first().toObject());
}

QCoro::Task<bool> SupabaseEmployeesRepository::sendInvitation(QString email, QString language,
                                                              QString name) {
    QCoro::Task<QJsonValue> invoking = m_client->rest()->invoke(
        QStringLiteral("send-invite"), QJsonObject{{QStringLiteral("email"), email.trimmed()},
                                                   {QStringLiteral("name"), name.trimmed()},
                                                   {QStringLiteral("language"), language}});
    co_await invoking;
    // Reached when invoke() did not throw; a failure leaves as an exception, which
    // EmployeesController turns into false.
    co_return true;
}

} // namespace ostrelo
