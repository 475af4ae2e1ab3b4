#include "core/widgets/value_list_model.h"

#include <QMetaProperty>
#include <algorithm>

namespace ostrelo {

namespace {

constexpr int firstRole = Qt::UserRole + 1;

// The keys of rows, made unique by numbering repeated keys by their occurrence, and the
// position of each key.
struct Keys {
    QList<QString> keys;
    QHash<QString, int> position;
};

QList<QString> rawKeys(const QList<QVariant>& rows, const ValueListModel::KeyFunction& key) {
    QList<QString> keys;
    keys.reserve(rows.size());
    for (int i = 0; i < rows.size(); ++i)
        keys.append(key ? key(rows[i]) : QString::number(i));
    return keys;
}

Keys uniqueKeys(QList<QString> keys) {
    Keys result;
    result.position.reserve(keys.size());
    QHash<QString, int> repeats;
    for (int i = 0; i < keys.size(); ++i) {
        QString& k = keys[i];
        if (result.position.contains(k)) {
            const QString base = k;
            int& occurrence = repeats[base];
            do
                k = base + QChar(0) + QString::number(++occurrence);
            while (result.position.contains(k));
        }
        result.position.insert(k, i);
    }
    result.keys = std::move(keys);
    return result;
}

// Which entries of `sequence` form a longest strictly increasing subsequence.
QList<bool> longestIncreasing(const QList<int>& sequence) {
    QList<int> tails;                         // positions in `sequence`
    QList<int> previous(sequence.size(), -1); // predecessor of each position
    for (int i = 0; i < sequence.size(); ++i) {
        const auto at = std::lower_bound(tails.begin(), tails.end(), sequence[i],
                                         [&](int pos, int value) { return sequence[pos] < value; });
        if (at != tails.begin())
            previous[i] = *(at - 1);
        if (at == tails.end())
            tails.append(i);
        else
            *at = i;
    }
    QList<bool> member(sequence.size(), false);
    for (int i = tails.isEmpty() ? -1 : tails.last(); i >= 0; i = previous[i])
        member[i] = true;
    return member;
}

} // namespace

ValueListModel::ValueListModel(const QMetaObject& gadget, QObject* parent)
    : QAbstractListModel(parent) {
    for (int i = 0; i < gadget.propertyCount(); ++i) {
        m_properties.append(gadget.property(i));
        m_roleNames.insert(firstRole + i, gadget.property(i).name());
    }
    const int id = gadget.indexOfProperty("id");
    if (id >= 0)
        m_key = [property = gadget.property(id)](const QVariant& row) {
            return property.readOnGadget(row.constData()).toString();
        };
}

int ValueListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant ValueListModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const int property = role - firstRole;
    if (property < 0 || property >= m_properties.size())
        return {};
    return m_properties[property].readOnGadget(m_rows[index.row()].constData());
}

QHash<int, QByteArray> ValueListModel::roleNames() const {
    return m_roleNames;
}

QVariantMap ValueListModel::get(int row) const {
    QVariantMap map;
    if (row < 0 || row >= m_rows.size())
        return map;
    for (const QMetaProperty& property : m_properties)
        map.insert(QString::fromLatin1(property.name()),
                   property.readOnGadget(m_rows[row].constData()));
    return map;
}

int ValueListModel::roleOf(const QByteArray& propertyName) const {
    return m_roleNames.key(propertyName, -1);
}

void ValueListModel::setKeyFunction(KeyFunction key) {
    m_key = std::move(key);
    m_keys = uniqueKeys(rawKeys(m_rows, m_key)).keys;
}

void ValueListModel::setEqualFunction(EqualFunction equal) {
    m_equal = std::move(equal);
}

void ValueListModel::setRows(QList<QVariant> rows) {
    const qsizetype countBefore = m_rows.size();
    QList<QString> keys = rawKeys(rows, m_key);
    // The usual update keeps every row in its place: then only changes are to be found.
    if (keys != m_keys) {
        Keys target = uniqueKeys(std::move(keys));
        removeMissing(target.position);
        arrange(rows, target.keys, target.position);
        keys = std::move(target.keys);
    }
    reportChanges(std::move(rows), std::move(keys));
    if (m_rows.size() != countBefore)
        emit countChanged();
}

// Removes the rows whose keys are not wanted any more, in runs from the end.
void ValueListModel::removeMissing(const QHash<QString, int>& wanted) {
    for (int last = int(m_rows.size()) - 1; last >= 0; --last) {
        if (wanted.contains(m_keys[last]))
            continue;
        int first = last;
        while (first > 0 && !wanted.contains(m_keys[first - 1]))
            --first;
        beginRemoveRows({}, first, last);
        m_rows.remove(first, last - first + 1);
        m_keys.remove(first, last - first + 1);
        endRemoveRows();
        last = first;
    }
}

// Brings the remaining rows into the order of `keys` and inserts the new ones. The rows
// that are already in order (the longest such run) stay; every other row is moved once,
// straight behind its predecessor in the new order.
void ValueListModel::arrange(QList<QVariant>& rows, const QList<QString>& keys,
                             const QHash<QString, int>& wanted) {
    const int n = int(rows.size());
    QList<int> order; // the new position of each current row
    order.reserve(n);
    for (const QString& key : std::as_const(m_keys))
        order.append(wanted.value(key));
    const QList<bool> inOrder = longestIncreasing(order);
    QList<bool> present(n, false), stays(n, false);
    for (int i = 0; i < order.size(); ++i) {
        present[order[i]] = true;
        stays[order[i]] = inOrder[i];
    }

    int next = 0; // the current position right behind the rows placed so far
    for (int t = 0; t < n;) {
        if (!present[t]) {
            int end = t + 1;
            while (end < n && !present[end])
                ++end;
            const int count = end - t;
            beginInsertRows({}, next, next + count - 1);
            m_rows.insert(next, count, QVariant());
            m_keys.insert(next, count, QString());
            order.insert(next, count, -1);
            for (int k = 0; k < count; ++k) {
                m_rows[next + k] = rows[t + k];
                m_keys[next + k] = keys[t + k];
                order[next + k] = t + k;
            }
            endInsertRows();
            next += count;
            t = end;
            continue;
        }
        if (stays[t]) {
            // Rows passed over here are out of order; each is moved when its turn comes.
            while (order[next] != t)
                ++next;
            ++next;
        } else {
            const int from = int(order.indexOf(t));
            if (from != next) {
                [[maybe_unused]] const bool valid = beginMoveRows({}, from, from, {}, next);
                Q_ASSERT(valid);
                const int to = from < next ? next - 1 : next;
                m_rows.move(from, to);
                m_keys.move(from, to);
                order.move(from, to);
                endMoveRows();
                next = to;
            }
            ++next;
        }
        ++t;
    }
}

// Takes the new values and reports the rows whose properties changed, in runs of
// neighbouring rows with the union of their changed roles.
void ValueListModel::reportChanges(QList<QVariant> rows, QList<QString> keys) {
    Q_ASSERT(rows.size() == m_rows.size());
    struct Run {
        int first, last;
        QList<int> roles;
    };
    QList<Run> runs;
    for (int i = 0; i < rows.size(); ++i) {
        const QList<int> roles = changedRoles(m_rows[i], rows[i]);
        if (roles.isEmpty())
            continue;
        if (!runs.isEmpty() && runs.last().last == i - 1) {
            runs.last().last = i;
            for (int role : roles)
                if (!runs.last().roles.contains(role))
                    runs.last().roles.append(role);
        } else {
            runs.append({i, i, roles});
        }
    }
    m_rows = std::move(rows);
    m_keys = std::move(keys);
    for (Run& run : runs) {
        std::sort(run.roles.begin(), run.roles.end());
        emit dataChanged(index(run.first), index(run.last), run.roles);
    }
}

QList<int> ValueListModel::changedRoles(const QVariant& before, const QVariant& after) const {
    QList<int> roles;
    if (before.constData() == after.constData() || (m_equal && m_equal(before, after)))
        return roles;
    for (int i = 0; i < m_properties.size(); ++i) {
        const QMetaProperty& property = m_properties[i];
        if (property.readOnGadget(before.constData()) != property.readOnGadget(after.constData()))
            roles.append(firstRole + i);
    }
    return roles;
}

} // namespace ostrelo
