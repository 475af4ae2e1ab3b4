#pragma once

#include "core/data/store/local_store.h"
#include "core/data/store/stored_record.h"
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
//
// With a store, the rows are also kept on disk: loaded at construction, and every write goes
// to the store first, in one transaction; the rows in memory change and the watchers hear of
// it only once that transaction is committed. A write the store refuses throws its
// LocalStoreFailure and changes nothing.
template <typename T> class InMemoryTable {
public:
    using Predicate = std::function<bool(const T&)>;

    explicit InMemoryTable(QList<T> initialRows = {})
        : m_rows(std::move(initialRows)) {}

    // The rows stored under `codec.kind`; a kind never written before starts with
    // `initialRows`, which are stored at once.
    InMemoryTable(QList<T> initialRows, std::shared_ptr<LocalStore> store, RecordCodec<T> codec)
        : m_rows(store ? loadOrSeed(*store, codec, std::move(initialRows)) : std::move(initialRows))
        , m_store(std::move(store))
        , m_codec(std::move(codec)) {}

    QList<T> rows() const { return m_rows.value(); }

    void insert(const T& row) {
        checkOpen();
        if (m_store)
            m_store->write(m_codec.kind, {m_codec.encode(row)});
        m_rows.mutableValue().append(row);
        m_rows.emitCurrent();
    }

    // Replaces the first row matching `matches` in place, or appends when none matches.
    void upsert(const Predicate& matches, const T& row) {
        checkOpen();
        auto& rows = m_rows.value();
        const auto found = std::find_if(rows.cbegin(), rows.cend(), matches);
        const qsizetype at = found == rows.cend() ? -1 : found - rows.cbegin();
        if (m_store) {
            QStringList replaced;
            if (at >= 0 && m_codec.key(*found) != m_codec.key(row))
                replaced << m_codec.key(*found);
            m_store->write(m_codec.kind, {m_codec.encode(row)}, replaced);
        }
        if (at >= 0)
            m_rows.mutableValue()[at] = row;
        else
            m_rows.mutableValue().append(row);
        m_rows.emitCurrent();
    }

    // Upserts every row of `changed` (`same` tells whether a stored row is the changed one),
    // all in one write: one transaction, one snapshot.
    void upsertEach(const QList<T>& changed, const std::function<bool(const T&, const T&)>& same) {
        checkOpen();
        QList<T> next = m_rows.value();
        QList<StoredRecord> records;
        QStringList replaced;
        for (const T& row : changed) {
            const auto it = std::find_if(next.begin(), next.end(),
                                         [&](const T& stored) { return same(stored, row); });
            if (it == next.end()) {
                next.append(row);
            } else {
                if (m_store && m_codec.key(*it) != m_codec.key(row))
                    replaced << m_codec.key(*it);
                *it = row;
            }
            if (m_store)
                records.append(m_codec.encode(row));
        }
        if (m_store)
            m_store->write(m_codec.kind, records, replaced);
        m_rows.mutableValue() = std::move(next);
        m_rows.emitCurrent();
    }

    // Removes every matching row; watchers are told even when nothing matched.
    void remove(const Predicate& matches) {
        checkOpen();
        if (m_store) {
            QStringList keys;
            for (const T& row : m_rows.value())
                if (matches(row))
                    keys << m_codec.key(row);
            if (!keys.isEmpty())
                m_store->write(m_codec.kind, {}, keys);
        }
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
    std::shared_ptr<LocalStore> m_store;
    RecordCodec<T> m_codec;
};

} // namespace ostrelo
