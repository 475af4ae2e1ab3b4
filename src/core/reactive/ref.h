#pragma once

#include "core/reactive/async_value.h"
#include "core/reactive/registry.h"

namespace ostrelo {

// Access to a source's own state from callbacks that outlive its build (stream events,
// finished tasks). It does nothing once the build it came from is torn down.
template <typename V> class NodeAccess {
public:
    NodeAccess(Registry* registry, std::weak_ptr<Node<V>> node, quint64 generation)
        : m_registry(registry)
        , m_node(std::move(node))
        , m_generation(generation) {}

    bool isCurrent() const {
        auto node = m_node.lock();
        return node && !node->disposed && node->generation == m_generation;
    }
    OwnedOptional<V> value() const {
        auto node = m_node.lock();
        return node ? node->current() : std::nullopt;
    }
    void set(V value) const {
        if (!isCurrent())
            return;
        auto node = m_node.lock();
        node->set(std::move(value));
        m_registry->changed(*node);
    }
    void reportFailure(const ErrorInfo& error) const {
        if (auto node = m_node.lock(); node && isCurrent())
            m_registry->failed(*node, error);
    }

private:
    Registry* m_registry;
    std::weak_ptr<Node<V>> m_node;
    quint64 m_generation;
};

// What a source's recipe gets while it computes: other sources to watch or read, a place to
// register clean-up, and access to its own state for later updates.
class Ref {
public:
    Ref(Registry& registry, std::shared_ptr<NodeBase> node)
        : m_registry(registry)
        , m_node(std::move(node)) {}

    // The value of another source; this source is computed again when that one changes.
    template <typename V> V watch(const SourceDef<V>& def) {
        auto dependency = m_registry.nodeFor(def);
        if (dependency->building)
            throw Failure(QStringLiteral("source '%1' depends on itself").arg(def.name()));
        m_registry.ensureBuilt(*dependency);
        if (dependency->dependents.insert(m_node.get()).second)
            m_node->dependencies.push_back(dependency);
        return dependency->get();
    }
    // The value of another source, without watching it.
    template <typename V> V read(const SourceDef<V>& def) { return m_registry.read(def); }

    void onDispose(std::function<void()> cleanUp) {
        m_node->disposers.push_back(std::move(cleanUp));
    }
    void keep(Subscription subscription) {
        auto held = std::make_shared<Subscription>(std::move(subscription));
        onDispose([held] { held->cancel(); });
    }

    // Access to this source's own state, valid until this build is torn down.
    template <typename V> NodeAccess<V> self() const {
        return NodeAccess<V>(&m_registry, std::static_pointer_cast<Node<V>>(m_node),
                             m_node->generation);
    }
    // The value this source had before it was computed again, if any.
    template <typename V> std::optional<V> previous() const {
        return static_cast<const Node<V>&>(*m_node).current();
    }

    Registry& registry() const { return m_registry; }
    const QString& name() const { return m_node->name; }

private:
    Registry& m_registry;
    std::shared_ptr<NodeBase> m_node;
};

// A source whose value is the latest event of a stream, as an AsyncValue. Data is kept
// through a recompute (loading again) and after an error.
template <typename T>
SourceDef<AsyncValue<T>> streamSource(QString name, Lifetime lifetime,
                                      std::function<Stream<T>(Ref&)> create) {
    return SourceDef<AsyncValue<T>>(
        std::move(name), lifetime,
        [create = std::move(create)](Ref& ref) { return listenInto<T>(ref, create(ref)); });
}

template <typename T, typename K>
SourceFamily<AsyncValue<T>, K> streamFamily(QString name,
                                            std::function<Stream<T>(Ref&, const K&)> create) {
    return SourceFamily<AsyncValue<T>, K>(std::move(name),
                                          [create = std::move(create)](Ref& ref, const K& key) {
                                              return listenInto<T>(ref, create(ref, key));
                                          });
}

// Feeds a stream into the computing source; the initial state is "loading" with the
// previous data, if there was any.
template <typename T> AsyncValue<T> listenInto(Ref& ref, const Stream<T>& stream) {
    auto self = ref.self<AsyncValue<T>>();
    ref.keep(stream.listen([self](const T& value) { self.set(AsyncValue<T>::data(value)); },
                           [self](const ErrorInfo& error) {
                               const auto last = self.value();
                               self.set(AsyncValue<T>::error(error, last ? last->valueOrNone()
                                                                         : std::nullopt));
                               self.reportFailure(error);
                           }));
    const auto previous = ref.previous<AsyncValue<T>>();
    return AsyncValue<T>::loading(previous ? previous->valueOrNone() : std::nullopt);
}

} // namespace ostrelo
