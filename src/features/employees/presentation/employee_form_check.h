#pragma once

#include "core/utils/validators.h"

#include <QString>

namespace ostrelo {

// The messages under the fields of the employee form; all empty when it may be saved.
struct EmployeeFormErrors {
    QString name;
    QString email;
    QString password;

    bool isValid() const { return name.isEmpty() && email.isEmpty() && password.isEmpty(); }
};

// The form's rules: a name is required; an e-mail, when given, must be valid, and a new
// employee with a temporary password needs one; the temporary password (new employees
// only, when switched on) passes the password check.
EmployeeFormErrors checkEmployeeForm(const Validators& validators, bool isNew, const QString& name,
                                     const QString& email, bool withPassword,
                                     const QString& password);

} // namespace ostrelo
