#pragma once

#include "core/reactive/error_info.h"
#include "core/reactive/event_loop.h"
#include "core/reactive/subscription.h"

#include <QtGlobal>
#include <functional>
#include <map>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace ostrelo {

template <typename T> struct StreamListener {
    std::function<void(const T&)> onData;
    std::function<void(const ErrorInfo&)> onError;
    std::function<void()> onDone;
};

// A push stream of values. Listening returns a Subscription; events stop when it goes.
// Streams are cheap values: copying one copies the recipe, not the events.
template <typename T> class Stream {
public:
    using ValueType = T;
    using ListenFn = std::function<Subscription(StreamListener<T>)>;

    Stream() = default;
    explicit Stream(ListenFn listen)
        : m_listen(std::move(listen)) {}

    bool isValid() const { return bool(m_listen); }

    Subscription listen(StreamListener<T> listener) const {
        Q_ASSERT(m_listen);
        return m_listen(std::move(listener));
    }
    Subscription listen(std::function<void(const T&)> onData,
                        std::function<void(const ErrorInfo&)> onError = {},
                        std::function<void()> onDone = {}) const {
        return listen(StreamListener<T>{std::move(onData), std::move(onError), std::move(onDone)});
    }

    // A stream of f(value) for each value. An exception thrown by f becomes an error event.
    template <typename F> auto map(F f) const {
        using R = std::decay_t<std::invoke_result_t<F, const T&>>;
        return Stream<R>([source = *this, f = std::move(f)](StreamListener<R> out) {
            auto sink = std::make_shared<StreamListener<R>>(std::move(out));
            return source.listen(
                [sink, f](const T& value) {
                    std::optional<R> mapped;
                    try {
                        mapped.emplace(f(value));
                    } catch (...) {
                        if (sink->onError)
                            sink->onError(ErrorInfo::fromCurrent());
                        return;
                    }
                    if (sink->onData)
                        sink->onData(*mapped);
                },
                [sink](const ErrorInfo& error) {
                    if (sink->onError)
                        sink->onError(error);
                },
                [sink] {
                    if (sink->onDone)
                        sink->onDone();
                });
        });
    }

    // One value, delivered asynchronously, then done.
    static Stream<T> single(T value) {
        return once([value = std::move(value)](const StreamListener<T>& listener) {
            if (listener.onData)
                listener.onData(value);
        });
    }

    // One error, delivered asynchronously, then done.
    static Stream<T> failed(ErrorInfo error) {
        return once([error = std::move(error)](const StreamListener<T>& listener) {
            if (listener.onError)
                listener.onError(error);
        });
    }

    // Nothing but "done", delivered asynchronously.
    static Stream<T> empty() {
        return once([](const StreamListener<T>&) {});
    }

private:
    // A stream that delivers `event` (if any) and then "done" to each listener, later on the
    // event loop; cancelling before that stops both.
    template <typename Event> static Stream<T> once(Event event) {
        return Stream<T>([event = std::move(event)](StreamListener<T> listener) {
            auto alive = std::make_shared<bool>(true);
            postToEventLoop([alive, event, listener] {
                if (!*alive)
                    return;
                event(listener);
                if (*alive && listener.onDone)
                    listener.onDone();
            });
            return Subscription([alive] { *alive = false; });
        });
    }

    ListenFn m_listen;
};

// A broadcast source of events. Each event is delivered asynchronously, in emission order, to
// the listeners present when it was emitted; nothing is buffered for later listeners.
template <typename T> class BroadcastChannel {
public:
    BroadcastChannel()
        : m_state(std::make_shared<State>()) {}
    BroadcastChannel(const BroadcastChannel&) = delete;
    BroadcastChannel& operator=(const BroadcastChannel&) = delete;
    ~BroadcastChannel() { close(); }

    void add(const T& value) {
        emitEvent([value](const StreamListener<T>& l) {
            if (l.onData)
                l.onData(value);
        });
    }
    void addError(const ErrorInfo& error) {
        emitEvent([error](const StreamListener<T>& l) {
            if (l.onError)
                l.onError(error);
        });
    }
    // Ends the channel: present listeners receive "done"; later listeners get "done" at once.
    void close() {
        if (m_state->closed)
            return;
        m_state->closed = true;
        auto state = m_state;
        const auto ids = listenerIds();
        postToEventLoop([state, ids] {
            for (quint64 id : ids) {
                auto it = state->listeners.find(id);
                if (it == state->listeners.end())
                    continue;
                auto listener = std::move(it->second);
                state->listeners.erase(it);
                if (listener.onDone)
                    listener.onDone();
            }
        });
    }

    bool isClosed() const { return m_state->closed; }
    int listenerCount() const { return int(m_state->listeners.size()); }

    Stream<T> stream() const {
        return Stream<T>([weak = std::weak_ptr<State>(m_state)](StreamListener<T> listener) {
            auto state = weak.lock();
            if (!state || state->closed)
                return Stream<T>::empty().listen(std::move(listener));
            const quint64 id = state->nextId++;
            state->listeners.emplace(id, std::move(listener));
            return Subscription([weak, id] {
                if (auto state = weak.lock())
                    state->listeners.erase(id);
            });
        });
    }

private:
    struct State {
        std::map<quint64, StreamListener<T>> listeners;
        quint64 nextId = 1;
        bool closed = false;
    };

    std::vector<quint64> listenerIds() const {
        std::vector<quint64> ids;
        ids.reserve(m_state->listeners.size());
        for (const auto& entry : m_state->listeners)
            ids.push_back(entry.first);
        return ids;
    }

    template <typename Deliver> void emitEvent(Deliver deliver) {
        Q_ASSERT_X(!m_state->closed, "BroadcastChannel", "event added after close");
        if (m_state->closed || m_state->listeners.empty())
            return;
        postToEventLoop([state = m_state, ids = listenerIds(), deliver = std::move(deliver)] {
            for (quint64 id : ids) {
                // A listener may have been cancelled meanwhile, possibly by another listener.
                auto it = state->listeners.find(id);
                if (it == state->listeners.end())
                    continue;
                const StreamListener<T> listener = it->second;
                deliver(listener);
            }
        });
    }

    std::shared_ptr<State> m_state;
};

} // namespace ostrelo
