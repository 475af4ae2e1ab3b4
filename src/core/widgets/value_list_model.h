#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QMetaProperty>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <functional>

namespace ostrelo {

// A list model over values of one Q_GADGET type for the screens: one role per property of
// the value (role name = property name). A new list is merged into the current one by key
// (the `id` property unless another key is set): rows that went away are removed, new rows
// inserted, rows whose place changed moved, and rows whose properties changed reported with
// dataChanged for just those rows and roles. The model is never reset for an update, so a
// view keeps its scroll position, current index and focus.
//
// This is the type-erased core; C++ uses the typed front `ValueList<T>` below.
class ValueListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)
public:
    // The key of a row, given the row's value (a QVariant holding the gadget).
    using KeyFunction = std::function<QString(const QVariant&)>;

    explicit ValueListModel(const QMetaObject& gadget, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Every property of the row as a map (empty when the row does not exist).
    Q_INVOKABLE QVariantMap get(int row) const;

    // The role of a property, or -1 when the value has no such property.
    int roleOf(const QByteArray& propertyName) const;

    // Keys rows by `key` from now on. Without one, rows are keyed by their `id` property, or
    // by their position when the value has no `id`. Rows with equal keys are paired in order.
    void setKeyFunction(KeyFunction key);

    // A full equality of two rows (every property equal): rows it calls equal are kept without
    // comparing their properties one by one, which is much quicker. Without one, every row is
    // compared property by property.
    using EqualFunction = std::function<bool(const QVariant&, const QVariant&)>;
    void setEqualFunction(EqualFunction equal);

    // Merges `rows` (each holding a value of the model's type) into the model.
    void setRows(QList<QVariant> rows);
    const QList<QVariant>& rows() const { return m_rows; }

signals:
    void countChanged();

private:
    QList<int> changedRoles(const QVariant& before, const QVariant& after) const;
    void removeMissing(const QHash<QString, int>& wanted);
    void arrange(QList<QVariant>& rows, const QList<QString>& keys,
                 const QHash<QString, int>& wanted);
    void reportChanges(QList<QVariant> rows, QList<QString> keys);

    QList<QMetaProperty> m_properties; // by role, from firstRole on
    QHash<int, QByteArray> m_roleNames;
    KeyFunction m_key;
    EqualFunction m_equal;
    QList<QVariant> m_rows;
    QList<QString> m_keys; // one a row, made unique by the occurrence of repeated keys
};

// The typed front: `ValueList<Site> sites; sites.setItems(list);`.
template <typename T> class ValueList : public ValueListModel {
public:
    explicit ValueList(QObject* parent = nullptr)
        : ValueListModel(T::staticMetaObject, parent) {
        // Read the id member directly where there is one.
        if constexpr (requires(const T& value) { QString(value.id); })
            setKey([](const T& value) { return value.id; });
    }

    template <typename F> void setKey(F key) {
        setKeyFunction([key = std::move(key)](const QVariant& row) {
            return QString(key(*static_cast<const T*>(row.constData())));
        });
    }

    // E.g. `setEquality(std::equal_to<>())` for a value whose == compares every member (never
    // one that compares ids only).
    template <typename F> void setEquality(F equal) {
        setEqualFunction([equal = std::move(equal)](const QVariant& a, const QVariant& b) {
            return equal(*static_cast<const T*>(a.constData()),
                         *static_cast<const T*>(b.constData()));
        });
    }

    void setItems(const QList<T>& items) {
        QList<QVariant> rows;
        rows.reserve(items.size());
        for (const T& item : items) {
            rows.append(QVariant::fromValue(item));
        }
        setRows(std::move(rows));
    }

    const T& at(int row) const { return *static_cast<const T*>(rows().at(row).constData()); }
};

} // namespace ostrelo
