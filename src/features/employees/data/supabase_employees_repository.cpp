#include "features/employees/data/supabase_employees_repository.h"

#include "core/data/ids.h"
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
    auto rest = m_client->rest();
    return watchQuery<QList<Employee>>(
        m_client->realtime(),
        [rest]() -> QCoro::Task<QList<Employee>> {
            QCoro::Task<QJsonArray> selecting = rest->select(
                kTable, RestQuery().select(QStringLiteral("*")).order(QStringLiteral("full_name")));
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
        if (!trimmed.isEmpty() && !wanted.contains(trimmed))
            wanted << trimmed;
    }
    if (wanted.isEmpty())
        co_return;

    QCoro::Task<QJsonArray> selecting = m_client->rest()->select(
        kTable,
        RestQuery().select(QStringLiteral("full_name")).in(QStringLiteral("full_name"), wanted));
    const QJsonArray rows = co_await selecting;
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
    const QString normalized = normalizeEmail(email);
    QCoro::Task<std::optional<QJsonObject>> finding = m_client->rest()->maybeSingle(
        kTable, RestQuery().select(QStringLiteral("*")).eq(QStringLiteral("email"), normalized));
    const std::optional<QJsonObject> found = co_await finding;

    QString account;
    if (userId)
        account = *userId;
    else if (const auto& session = m_client->auth().session())
        account = session->userId();
    const QJsonObject row{
        {QStringLiteral("id"), found ? found->value(QLatin1String("id")).toString() : newId()},
        {QStringLiteral("full_name"), fullName.trimmed()},
        {QStringLiteral("email"), normalized},
        {QStringLiteral("user_id"), account.isEmpty() ? QJsonValue() : QJsonValue(account)},
    };
    QCoro::Task<QJsonArray> upserting = m_client->rest()->insert(
        kTable, QJsonArray{row}, WriteOptions::upserting(QStringLiteral("*")));
    const QJsonArray written = co_await upserting;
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
    co_return true;
}

} // namespace ostrelo
