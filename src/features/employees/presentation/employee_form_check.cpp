/*
 * Turns the form's input into one message per field, where an empty string means that the field
 * passed or was not asked for.
 */
#include "features/employees/presentation/employee_form_check.h"

namespace ostrelo {

EmployeeFormErrors checkEmployeeForm(const Validators& validators, bool isNew, const QString& name,
                                     const QString& email, bool withPassword,
                                     const QString& password) {
    const bool passwordAsked = isNew && withPassword;
    EmployeeFormErrors errors;
    errors.name = validators.required(name).value_or(QString());
    // A blank e-mail skips its validator, except when a password is asked for.
    if (!email.trimmed().isEmpty() || passwordAsked)
        errors.email = validators.email(email).value_or(QString());
    if (passwordAsked)
        errors.password = validators.password(password).value_or(QString());
    return errors;
}

} // namespace ostrelo
