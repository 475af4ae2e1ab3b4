#pragma once

#include "stream.h"

#include <QList>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>

namespace ostrelo {

// The rows of one kind of record, kept in memory in insertion order. Every list it hands out
// is a snapshot: an independent copy that later writes never change (QList shares the data
// until the table writes again). Each write emits a snapshot to the watchers present at the
// write, asynchronously and in write order.
template <typename T> class InMemoryTable {
public:
    using Predicate = std::function<bool(const T&)>;

    explicit InMemoryTable(QList<T> initialRows = {}) : m_state(std::make_shared<State>()) {
        m_state->rows = std::move(initialRows);
    }
    InMemoryTable(const InMemoryTable&) = delete;
    InMemoryTable& operator=(const InMemoryTable&) = delete;

    QList<T> rows() const { return m_state->rows; }

    void insert(const T& row) {
        checkOpen();
        m_state->rows.append(row);
        emitSnapshot();
    }

    // Replaces the first row matching `matches` in place, or appends when none matches.
    void upsert(const Predicate& matches, const T& row) {
        checkOpen();
        auto& rows = m_state->rows;
        const auto it = std::find_if(rows.begin(), rows.end(), matches);
        if (it != rows.end())
            *it = row;
        else
            rows.append(row);
        emitSnapshot();
    }

    // Removes every matching row; watchers are told even when nothing matched.
    void remove(const Predicate& matches) {
        checkOpen();
        m_state->rows.removeIf(matches);
        emitSnapshot();
    }

    std::optional<T> find(const Predicate& matches) const {
        const auto& rows = m_state->rows;
        const auto it = std::find_if(rows.cbegin(), rows.cend(), matches);
        if (it == rows.cend())
            return std::nullopt;
        return *it;
    }

    // A fresh stream per call: first the rows as they are when it is listened to, then every
    // snapshot the table emits, until the listener cancels or the table is disposed.
    Stream<QList<T>> watch() const {
        return Stream<QList<T>>([weak = std::weak_ptr<State>(m_state)](StreamListener<QList<T>> listener) {
            auto state = weak.lock();
            if (!state)
                return Stream<QList<T>>::single({}).listen(std::move(listener));
            auto alive = std::make_shared<bool>(true);
            // Posted before any later write's emission, so the order is kept.
            postToEventLoop([alive, snapshot = state->rows, onData = listener.onData] {
                if (*alive && onData)
                    onData(snapshot);
            });
            auto changes =
                std::make_shared<Subscription>(state->changes.stream().listen(std::move(listener)));
            return Subscription([alive, changes] {
                *alive = false;
                changes->cancel();
            });
        });
    }

    // Closes the change channel: watchers are told "done". The table is not written again.
    void dispose() { m_state->changes.close(); }
    bool isDisposed() const { return m_state->changes.isClosed(); }

private:
    struct State {
        QList<T> rows;
        BroadcastChannel<QList<T>> changes;
    };

    void checkOpen() const {
        if (m_state->changes.isClosed())
            throw Failure(QStringLiteral("write to a disposed table"));
    }
    void emitSnapshot() { m_state->changes.add(m_state->rows); }

    std::shared_ptr<State> m_state;
};

} // namespace ostrelo
