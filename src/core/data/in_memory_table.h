#pragma once

#include "core/data/watched_value.h"

#include <QList>
#include <algorithm>
#include <functional>
#include <optional>

namespace ostrelo {

// The rows of one kind of record, kept in memory in insertion order. Every list it hands out
// is a snapshot: an independent copy that later writes never change (QList shares the data
// until the table writes again). Each write emits a snapshot to the watchers present at the
// write, asynchronously and in write order.
template <typename T> class InMemoryTable {
public:
    using Predicate = std::function<bool(const T&)>;

    explicit InMemoryTable(QList<T> initialRows = {})
        : m_rows(std::move(initialRows)) {}

    QList<T> rows() const { return m_rows.value(); }

    void insert(const T& row) {
        checkOpen();
        m_rows.mutableValue().append(row);
        m_rows.emitCurrent();
    }

    // Replaces the first row matching `matches` in place, or appends when none matches.
    void upsert(const Predicate& matches, const T& row) {
        checkOpen();
        auto& rows = m_rows.mutableValue();
        const auto it = std::find_if(rows.begin(), rows.end(), matches);
        if (it != rows.end())
            *it = row;
        else
            rows.append(row);
        m_rows.emitCurrent();
    }

    // Removes every matching row; watchers are told even when nothing matched.
    void remove(const Predicate& matches) {
        checkOpen();
        m_rows.mutableValue().removeIf(matches);
        m_rows.emitCurrent();
    }

    std::optional<T> find(const Predicate& matches) const {
        const auto& rows = m_rows.value();
        const auto it = std::find_if(rows.cbegin(), rows.cend(), matches);
        if (it == rows.cend())
            return std::nullopt;
        return *it;
    }

    // A fresh stream per call: first the rows as they are when it is listened to, then every
    // snapshot the table emits, until the listener cancels or the table is disposed.
    Stream<QList<T>> watch() const { return m_rows.watch(); }

    // Closes the change channel: watchers are told "done". The table is not written again.
    void dispose() { m_rows.dispose(); }
    bool isDisposed() const { return m_rows.isDisposed(); }

private:
    void checkOpen() const {
        if (m_rows.isDisposed())
            throw Failure(QStringLiteral("write to a disposed table"));
    }
    WatchedValue<QList<T>> m_rows;
};

} // namespace ostrelo
