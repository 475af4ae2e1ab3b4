#pragma once

#include "features/auth/domain/app_user.h"
#include "features/company/domain/company.h"

namespace ostrelo::test {

// An account for tests, built by name: an active user of the given role, id "u", name "U",
// e-mail "<id>@x.example"; each with…() returns a copy that differs in that one respect.
struct UserFixture {
    AppUser user;

    UserFixture withId(const QString& id) const {
        UserFixture copy = *this;
        copy.user.id = id;
        copy.user.email = id + QStringLiteral("@x.example");
        return copy;
    }
    UserFixture withName(const QString& name) const {
        UserFixture copy = *this;
        copy.user.fullName = name;
        return copy;
    }
    UserFixture withStatus(MembershipStatus status) const {
        UserFixture copy = *this;
        copy.user.status = status;
        return copy;
    }
    UserFixture withForeman(const QString& foremanId) const {
        UserFixture copy = *this;
        copy.user.foremanId = foremanId;
        return copy;
    }
    UserFixture asOwner() const {
        UserFixture copy = *this;
        copy.user.isCompanyOwner = true;
        return copy;
    }
    UserFixture asPlatform() const {
        UserFixture copy = *this;
        copy.user.isPlatform = true;
        return copy;
    }

    operator AppUser() const { return user; }
};

inline UserFixture fixtureUser(UserRole role) {
    AppUser user;
    user.id = QStringLiteral("u");
    user.fullName = QStringLiteral("U");
    user.email = QStringLiteral("u@x.example");
    user.role = role;
    user.status = MembershipStatus::Active;
    return UserFixture{user};
}

// A company called "Firma" whose setup is done or still open.
inline Company fixtureCompany(bool setupDone = true) {
    Company company;
    company.name = QStringLiteral("Firma");
    company.setupDone = setupDone;
    return company;
}

} // namespace ostrelo::test
