/*
 * Translates employees to and from JSON rows, for the hosted table and for the local store alike.
 * The two forms differ in the account: a hosted row shows it by `user_id`, while the local codec
 * wraps the same two functions and adds its own `has_account` flag.
 */
#include "features/employees/data/employee_rows.h"

#include "core/data/row_reading.h"

namespace ostrelo {

QJsonObject employeeToRow(const Employee& employee) {
    return QJsonObject{
        {QStringLiteral("id"), employee.id},
        {QStringLiteral("full_name"), employee.name.trimmed()},
        // Addresses are kept lower-case, none as null: the service keeps them unique per
        // company that way.
        {QStringLiteral("email"), employee.email.trimmed().isEmpty()
                                      ? QJsonValue()
                                      : QJsonValue(employee.email.trimmed().toLower())},
        {QStringLiteral("is_active"), employee.isActive},
    };
}

Employee employeeFromRow(const QJsonObject& data) {
    // A missing key reads as undefined and a stored null as null; both mean that no account is
    // linked.
    const QJsonValue user = data.value(QLatin1String("user_id"));
    return Employee{
        row::requiredText(data, QLatin1StringView("id"), "employees"),
        row::requiredText(data, QLatin1StringView("full_name"), "employees"),
        row::text(data, QLatin1StringView("email")),
        row::flag(data, QLatin1StringView("is_active"), true),
        !user.isNull() && !user.isUndefined(),
    };
}

RecordCodec<Employee> employeeRecords() {
    return rowCodec<Employee>(
        QStringLiteral("employees"),
        [](const Employee& employee) {
            QJsonObject data = employeeToRow(employee);
            data.insert(QStringLiteral("has_account"), employee.hasAccount);
            return data;
        },
        [](const QJsonObject& data) {
            // Locally written rows have no `user_id`, so employeeFromRow() alone would report no
            // account; the stored flag replaces its answer.
            return employeeFromRow(data).withAccount(
                row::flag(data, QLatin1StringView("has_account"), false));
        });
}

} // namespace ostrelo
