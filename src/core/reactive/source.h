#pragma once

#include "core/reactive/async_value.h"
#include "core/reactive/stream.h"

#include <QString>
#include <functional>
#include <memory>
#include <utility>

namespace ostrelo {

class Ref;

// How long a source lives: as long as the registry (kept), or while something watches it.
enum class Lifetime { Kept, AutoDispose };

// The definition of one source: its name, lifetime and how its value is computed. A
// definition is a small value; copies share their identity, so every copy names the same
// source. Keyed sources are made by a SourceFamily and differ by their key text.
template <typename V> class SourceDef {
public:
    using Value = V;
    using Create = std::function<V(Ref&)>;

    SourceDef(QString name, Lifetime lifetime, Create create)
        : m_identity(std::make_shared<const char>(0))
        , m_name(std::move(name))
        , m_lifetime(lifetime)
        , m_create(std::move(create)) {}

    const void* identity() const { return m_identity.get(); }
    const QString& key() const { return m_key; }
    const QString& name() const { return m_name; }
    Lifetime lifetime() const { return m_lifetime; }
    const Create& create() const { return m_create; }

private:
    template <typename, typename> friend class SourceFamily;
    SourceDef(std::shared_ptr<const char> identity, QString key, QString name, Lifetime lifetime,
              Create create)
        : m_identity(std::move(identity))
        , m_key(std::move(key))
        , m_name(std::move(name))
        , m_lifetime(lifetime)
        , m_create(std::move(create)) {}

    std::shared_ptr<const char> m_identity;
    QString m_key;
    QString m_name;
    Lifetime m_lifetime;
    Create m_create;
};

// The text form of a source key. Keys of other types provide their own overload (found by
// argument-dependent lookup), e.g. a year and month.
inline QString sourceKey(const QString& key) {
    return key;
}
inline QString sourceKey(int key) {
    return QString::number(key);
}

// Sources of one kind that exist once per key (a site id, a month). Always auto-disposed.
template <typename V, typename K> class SourceFamily {
public:
    using Create = std::function<V(Ref&, const K&)>;

    SourceFamily(QString name, Create create)
        : m_identity(std::make_shared<const char>(0))
        , m_name(std::move(name))
        , m_create(std::move(create)) {}

    SourceDef<V> operator()(const K& key) const {
        return SourceDef<V>(m_identity, sourceKey(key), m_name, Lifetime::AutoDispose,
                            [create = m_create, key](Ref& ref) { return create(ref, key); });
    }

private:
    std::shared_ptr<const char> m_identity;
    QString m_name;
    Create m_create;
};

} // namespace ostrelo
