#pragma once

#include "core/utils/clock.h"

#include <QDateTime>
#include <QObject>
#include <QTimer>
#include <memory>

namespace ostrelo {

// The lock of a code step's "send a new code": the seconds left until another code may be
// asked for, counted from the last request on the application clock.
class ResendCountdown : public QObject {
    Q_OBJECT
public:
    static constexpr int lockSeconds = 30;

    explicit ResendCountdown(QObject* parent = nullptr);
    void setClock(std::shared_ptr<const Clock> clock) { m_clock = std::move(clock); }

    int secondsLeft() const;
    void restart();
    void stop();

signals:
    void changed();

private:
    void tick();

    std::shared_ptr<const Clock> m_clock;
    QDateTime m_start;
    QTimer m_ticker;
};

} // namespace ostrelo
