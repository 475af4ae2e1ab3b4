#pragma once

#include "core/reactive/stream.h"

#include <memory>

namespace ostrelo {

// A value with a change channel: watching gives the value as it is when listened to, then
// every later value, each delivered asynchronously and in order. Local repositories keep
// single records (the session, the company) in one; InMemoryTable keeps its rows in one.
template <typename T> class WatchedValue {
public:
    explicit WatchedValue(T initial = T{})
        : m_state(std::make_shared<State>()) {
        m_state->value = std::move(initial);
    }
    WatchedValue(const WatchedValue&) = delete;
    WatchedValue& operator=(const WatchedValue&) = delete;

    const T& value() const { return m_state->value; }
    T& mutableValue() { return m_state->value; }

    void set(T value) {
        checkOpen();
        m_state->value = std::move(value);
        emitCurrent();
    }
    // Emits the current value again (after changing it through mutableValue()).
    void emitCurrent() {
        checkOpen();
        m_state->changes.add(m_state->value);
    }

    Stream<T> watch() const {
        return Stream<T>([weak = std::weak_ptr<State>(m_state)](StreamListener<T> listener) {
            auto state = weak.lock();
            if (!state)
                return Stream<T>::failed(
                           ErrorInfo::make(Failure(QStringLiteral("watched value is gone"))))
                    .listen(std::move(listener));
            auto alive = std::make_shared<bool>(true);
            // Posted before any later change's emission, so the order is kept.
            postToEventLoop([alive, current = state->value, onData = listener.onData] {
                if (*alive && onData)
                    onData(current);
            });
            auto changes =
                std::make_shared<Subscription>(state->changes.stream().listen(std::move(listener)));
            return Subscription([alive, changes] {
                *alive = false;
                changes->cancel();
            });
        });
    }

    // Closes the change channel: watchers are told "done"; no further writes are accepted.
    void dispose() { m_state->changes.close(); }
    bool isDisposed() const { return m_state->changes.isClosed(); }

private:
    struct State {
        T value;
        BroadcastChannel<T> changes;
    };
    void checkOpen() const {
        if (m_state->changes.isClosed())
            throw Failure(QStringLiteral("write after dispose"));
    }
    std::shared_ptr<State> m_state;
};

} // namespace ostrelo
