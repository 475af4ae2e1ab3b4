#pragma once

#include "core/reactive/registry.h"

namespace ostrelo {

// Keeps one source alive while it exists (RAII) and reports its changes. View models hold
// handles; when the last handle of an auto-disposed source goes, the source is disposed.
template <typename V> class SourceHandle {
public:
    SourceHandle() = default;
    SourceHandle(Registry* registry, std::shared_ptr<Node<V>> node)
        : m_registry(registry)
        , m_node(node) {
        ++node->handleCount;
    }
    SourceHandle(SourceHandle&& other) noexcept { *this = std::move(other); }
    SourceHandle& operator=(SourceHandle&& other) noexcept {
        if (this != &other) {
            release();
            m_registry = std::exchange(other.m_registry, nullptr);
            m_node = std::exchange(other.m_node, {});
            m_listenerId = std::exchange(other.m_listenerId, 0);
        }
        return *this;
    }
    SourceHandle(const SourceHandle&) = delete;
    SourceHandle& operator=(const SourceHandle&) = delete;
    ~SourceHandle() { release(); }

    bool isValid() const { return !m_node.expired(); }

    // The current value; throws the source's error, or when the source no longer exists.
    V value() const {
        auto node = m_node.lock();
        if (!node || node->disposed)
            throw Failure(QStringLiteral("source is no longer available"));
        m_registry->ensureBuilt(*node);
        return node->get();
    }

    // Calls `callback` after every change of the value (one callback per handle).
    void onChange(std::function<void()> callback) {
        auto node = m_node.lock();
        if (!node)
            return;
        if (m_listenerId)
            node->listeners.erase(m_listenerId);
        m_listenerId = node->nextListenerId++;
        node->listeners.emplace(m_listenerId, std::move(callback));
    }

    void release() {
        auto node = m_node.lock();
        m_node.reset();
        if (!node)
            return;
        if (m_listenerId)
            node->listeners.erase(std::exchange(m_listenerId, 0));
        --node->handleCount;
        if (!node->disposed)
            m_registry->scheduleDisposeCheck(*node);
    }

private:
    Registry* m_registry = nullptr;
    std::weak_ptr<Node<V>> m_node;
    quint64 m_listenerId = 0;
};

template <typename V> SourceHandle<V> Registry::watch(const SourceDef<V>& def) {
    auto node = nodeFor(def);
    SourceHandle<V> handle(this, node);
    ensureBuilt(*node);
    return handle;
}

} // namespace ostrelo
