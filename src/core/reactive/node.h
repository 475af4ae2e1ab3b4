/*
 * Holds the state a registry keeps for each source: its cached result, its links to other sources
 * and its listeners. The registry works through the untyped NodeBase, while Node<V> adds the
 * recipe and its value or error. A build calls runBuild, after which get() returns the value or
 * rethrows the error.
 */
#pragma once

#include "core/reactive/error_info.h"
#include "core/reactive/source.h"

#include <QHashFunctions>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <typeinfo>
#include <vector>

namespace ostrelo {

class Registry;

struct NodeKey {
    const void* identity = nullptr;
    QString key;
    friend bool operator==(const NodeKey&, const NodeKey&) = default;
};
inline size_t qHash(const NodeKey& k, size_t seed = 0) {
    return qHashMulti(seed, quintptr(k.identity), k.key);
}

QString demangledTypeName(const char* mangled);

// The live state of one source inside a registry (internal to the reactive core).
class NodeBase {
public:
    NodeBase(QString name, QString typeName, Lifetime lifetime, NodeKey key)
        : name(std::move(name))
        , typeName(std::move(typeName))
        , lifetime(lifetime)
        , key(std::move(key)) {}
    virtual ~NodeBase() = default;
    NodeBase(const NodeBase&) = delete;
    NodeBase& operator=(const NodeBase&) = delete;

    virtual void runBuild(class Ref& ref) = 0;
    virtual bool hasBuildError() const = 0;
    virtual const ErrorInfo& buildError() const = 0;

    const QString name;
    const QString typeName; // of the value; stands in for a missing name
    const Lifetime lifetime;
    const NodeKey key;

    // The first build makes it 1, teardown 2 and the next build 3, so a NodeAccess from the first
    // build no longer matches.
    quint64 generation = 0; // grows with every build and teardown; stale callbacks compare it
    bool built = false;
    // True while the recipe runs; Ref::watch throws on a dependency in this state, which is how a
    // cycle is caught.
    bool building = false;
    bool disposed = false;
    bool disposeCheckPending = false;
    int handleCount = 0;
    std::vector<std::function<void()>> disposers;
    std::vector<std::shared_ptr<NodeBase>> dependencies; // sources this one watches
    // Not owning: a dependent erases itself here during its teardown, before it can be destroyed.
    std::set<NodeBase*> dependents;                      // sources watching this one
    std::map<quint64, std::function<void()>> listeners;  // handles' change callbacks
    // Starts at 1 because a handle uses 0 for having no listener.
    quint64 nextListenerId = 1;
};

template <typename V> class Node final : public NodeBase {
public:
    Node(QString name, Lifetime lifetime, NodeKey key, typename SourceDef<V>::Create create)
        : NodeBase(std::move(name), demangledTypeName(typeid(V).name()), lifetime, std::move(key))
        , m_create(std::move(create)) {}

    void runBuild(Ref& ref) override {
        try {
            // The recipe returns before emplace drops the old value, so Ref::previous can still
            // read it meanwhile.
            m_value.emplace(m_create(ref));
            m_error = {};
        } catch (...) {
            m_value.reset();
            m_error = ErrorInfo::fromCurrent();
        }
    }
    bool hasBuildError() const override { return !m_error.isNull(); }
    const ErrorInfo& buildError() const override { return m_error; }

    const V& get() const {
        if (!m_error.isNull())
            m_error.rethrow();
        // Empty before the first build, so callers go through Registry::ensureBuilt first.
        return *m_value;
    }
    const std::optional<V>& current() const { return m_value; }
    // Notifies nobody; NodeAccess::set follows it with Registry::changed.
    void set(V value) { m_value = std::move(value); }

private:
    typename SourceDef<V>::Create m_create;
    std::optional<V> m_value;
    ErrorInfo m_error;
};

} // namespace ostrelo
