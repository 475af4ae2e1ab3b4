#pragma once

#include <QList>
#include <QMetaType>
#include <QString>

namespace ostrelo {

// A person of the company as the site log knows them: every name on a shift is one. An
// employee may have an account (then the e-mail is the account's) or be a plain name.
struct Employee {
    QString id;
    QString name;         // as shown and as written on shifts
    QString email;        // empty when none
    bool isActive = true; // active employees are suggested as names
    bool hasAccount = false;

    Employee withName(QString newName) const {
        Employee copy = *this;
        copy.name = std::move(newName);
        return copy;
    }
    Employee withEmail(QString newEmail) const {
        Employee copy = *this;
        copy.email = std::move(newEmail);
        return copy;
    }
    Employee withActive(bool active) const {
        Employee copy = *this;
        copy.isActive = active;
        return copy;
    }
    Employee withAccount(bool account) const {
        Employee copy = *this;
        copy.hasAccount = account;
        return copy;
    }

    // Employees are the same person when their ids are equal.
    friend bool operator==(const Employee& a, const Employee& b) { return a.id == b.id; }
};

} // namespace ostrelo

Q_DECLARE_METATYPE(ostrelo::Employee)
