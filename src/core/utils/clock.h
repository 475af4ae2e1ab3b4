#pragma once

#include "core/reactive/registry.h"

#include <QDate>
#include <QDateTime>
#include <memory>

namespace ostrelo {

// "Now" for everything that depends on the date: demo data, code expiry, default days.
// Tests and screenshots pin it with a fixed clock.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
    QDate today() const { return now().date(); }
};

class SystemClock final : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};

// A clock that only moves when told to.
class FixedClock final : public Clock {
public:
    explicit FixedClock(QDateTime now)
        : m_now(std::move(now)) {}
    QDateTime now() const override { return m_now; }
    void set(QDateTime now) { m_now = std::move(now); }
    void advanceSeconds(qint64 seconds) { m_now = m_now.addSecs(seconds); }

private:
    QDateTime m_now;
};

// "Now" for the whole application; tests and screenshots override it with a fixed clock.
extern const SourceDef<std::shared_ptr<const Clock>> appClock;

} // namespace ostrelo
