/*
 * Works out the remaining lock time from a start time and the clock at each read; the one-second
 * timer only announces changes, so a late tick does not skew the count.
 */
#include "features/auth/presentation/resend_countdown.h"

#include <algorithm>

namespace ostrelo {

ResendCountdown::ResendCountdown(QObject* parent)
    : QObject(parent) {
    m_ticker.setInterval(1000);
    connect(&m_ticker, &QTimer::timeout, this, &ResendCountdown::tick);
}

int ResendCountdown::secondsLeft() const {
    if (!m_clock || !m_start.isValid())
        return 0;
    const qint64 elapsed = m_start.secsTo(m_clock->now());
    // After 12 seconds 30 - 12 = 18 are left; the clamp keeps 0 to 30 even if the clock is set
    // back.
    return int(std::clamp<qint64>(lockSeconds - elapsed, 0, lockSeconds));
}

void ResendCountdown::tick() {
    emit changed();
    if (secondsLeft() == 0)
        m_ticker.stop();
}

void ResendCountdown::restart() {
    if (!m_clock)
        return;
    m_start = m_clock->now();
    m_ticker.start();
    emit changed();
}

void ResendCountdown::stop() {
    // An invalid start makes secondsLeft() return 0, which lifts the lock at once.
    m_start = {};
    m_ticker.stop();
    emit changed();
}

} // namespace ostrelo
