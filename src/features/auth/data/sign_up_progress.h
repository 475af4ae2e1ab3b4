#pragma once

#include "core/reactive/registry.h"

#include <QObject>
#include <memory>

namespace ostrelo {

// A flag the sign-up wizard raises while it completes a sign-up; the access redirect then
// leaves the new owner in the wizard instead of sending them to the company setup.
class SignUpProgress : public QObject {
    Q_OBJECT
public:
    bool isActive() const { return m_active; }
    void setActive(bool active) {
        if (active != m_active) {
            m_active = active;
            emit changed();
        }
    }
signals:
    void changed();

private:
    bool m_active = false;
};

extern const SourceDef<std::shared_ptr<SignUpProgress>> signUpInProgress;

} // namespace ostrelo
