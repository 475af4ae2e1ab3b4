#pragma once

#include "core/reactive/node.h"
#include "core/reactive/source.h"

#include <QHash>
#include <QObject>
#include <memory>
#include <vector>

namespace ostrelo {

// Sees what happens to sources; the application's one observer is the source logger.
class SourceObserver {
public:
    virtual ~SourceObserver() = default;
    virtual void didAdd(const QString& /*name*/) {}
    virtual void didUpdate(const QString& /*name*/) {}
    virtual void didDispose(const QString& /*name*/) {}
    virtual void didFail(const QString& /*name*/, const ErrorInfo& /*error*/) {}
};

// A fixed value or another recipe for a source, given when the registry is made.
class Override {
public:
    template <typename V> static Override value(const SourceDef<V>& def, V value) {
        return with(def, [value = std::move(value)](Ref&) { return value; });
    }
    template <typename V>
    static Override with(const SourceDef<V>& def, typename SourceDef<V>::Create create) {
        Override o;
        o.m_key = {def.identity(), def.key()};
        o.m_create = std::make_shared<typename SourceDef<V>::Create>(std::move(create));
        return o;
    }

private:
    friend class Registry;
    NodeKey m_key;
    std::shared_ptr<void> m_create;
};

template <typename V> class SourceHandle;

// Holds every source of one application run (or one test). Sources are created on first
// use, recomputed when a source they watch changes, and disposed with their lifetime.
class Registry : public QObject {
    Q_OBJECT
public:
    explicit Registry(std::vector<Override> overrides = {}, SourceObserver* observer = nullptr,
                      QObject* parent = nullptr);
    ~Registry() override;

    // A handle that keeps the source alive and reports its changes.
    template <typename V> SourceHandle<V> watch(const SourceDef<V>& def);
    // The current value, without watching. Throws the source's error.
    template <typename V> V read(const SourceDef<V>& def) {
        auto node = nodeFor(def);
        ensureBuilt(*node);
        V value = node->get();
        scheduleDisposeCheck(*node);
        return value;
    }
    // Computes the source again now (when it exists).
    template <typename V> void invalidate(const SourceDef<V>& def) {
        if (auto it = m_nodes.find(NodeKey{def.identity(), def.key()}); it != m_nodes.end())
            rebuild(*it.value());
    }
    // Whether the source currently exists (has not been disposed).
    template <typename V> bool contains(const SourceDef<V>& def) const {
        return m_nodes.contains(NodeKey{def.identity(), def.key()});
    }

    // The registry the QML engine of `object` runs with (set by attachToEngine).
    static Registry* of(const QObject* object);
    // The same for QML singletons, which cannot work without one: stops the program when the
    // engine has none (a wiring fault of the application, not a user error).
    static Registry& requireFor(const QObject* engine, const char* who);
    void attachToEngine(QObject* engine);

private:
    friend class Ref;
    template <typename> friend class SourceHandle;
    template <typename> friend class NodeAccess;

    template <typename V> std::shared_ptr<Node<V>> nodeFor(const SourceDef<V>& def) {
        const NodeKey key{def.identity(), def.key()};
        if (auto it = m_nodes.find(key); it != m_nodes.end())
            return std::static_pointer_cast<Node<V>>(it.value());
        auto create = def.create();
        if (auto o = m_overrides.find(key); o != m_overrides.end())
            create = *std::static_pointer_cast<typename SourceDef<V>::Create>(o.value());
        auto node = std::make_shared<Node<V>>(def.name(), def.lifetime(), key, std::move(create));
        m_nodes.insert(key, node);
        if (m_order.size() > 2 * size_t(m_nodes.size()) + 16)
            std::erase_if(m_order, [](const auto& weak) { return weak.expired(); });
        m_order.push_back(node);
        return node;
    }

    void ensureBuilt(NodeBase& node);
    void build(NodeBase& node);
    void tearDown(NodeBase& node);
    void rebuild(NodeBase& node);
    void changed(NodeBase& node);
    void notifyWatchers(NodeBase& node);
    void failed(NodeBase& node, const ErrorInfo& error);
    void scheduleDisposeCheck(NodeBase& node);
    void dispose(NodeBase& node);

    QHash<NodeKey, std::shared_ptr<NodeBase>> m_nodes;
    std::vector<std::weak_ptr<NodeBase>> m_order; // creation order, for disposal at the end
    QHash<NodeKey, std::shared_ptr<void>> m_overrides;
    SourceObserver* m_observer;
};

} // namespace ostrelo

#include "core/reactive/ref.h"
#include "core/reactive/source_handle.h"
