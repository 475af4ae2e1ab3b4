#include "core/reactive/registry.h"

#include <QPointer>
#include <QQmlEngine>
#include <QVariant>
#include <cxxabi.h>

namespace ostrelo {

namespace {
constexpr char engineProperty[] = "_ostrelo_registry";
}

QString demangledTypeName(const char* mangled) {
    int status = 0;
    char* readable = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    const QString name = QString::fromLatin1(status == 0 && readable ? readable : mangled);
    ::free(readable);
    return name;
}

Registry::Registry(std::vector<Override> overrides, SourceObserver* observer, QObject* parent)
    : QObject(parent)
    , m_observer(observer) {
    for (auto& o : overrides)
        m_overrides.insert(o.m_key, std::move(o.m_create));
}

Registry::~Registry() {
    // Dispose in reverse creation order, so a source goes before what it was built on.
    for (auto it = m_order.rbegin(); it != m_order.rend(); ++it)
        if (auto node = it->lock(); node && !node->disposed)
            dispose(*node);
    m_nodes.clear();
}

Registry* Registry::of(const QObject* object) {
    if (QQmlEngine* engine = qmlEngine(object))
        object = engine;
    for (const QObject* o = object; o; o = o->parent()) {
        const QVariant v = o->property(engineProperty);
        if (v.isValid())
            return v.value<Registry*>();
    }
    return nullptr;
}

Registry& Registry::requireFor(const QObject* engine, const char* who) {
    Registry* registry = of(engine);
    if (!registry)
        qFatal("%s: the QML engine runs without a source registry", who);
    return *registry;
}

void Registry::attachToEngine(QObject* engine) {
    engine->setProperty(engineProperty, QVariant::fromValue(this));
}

void Registry::ensureBuilt(NodeBase& node) {
    if (!node.built && !node.building)
        build(node);
}

void Registry::build(NodeBase& node) {
    const bool first = node.generation == 0;
    node.building = true;
    ++node.generation;
    // The node must stay alive while its recipe runs, even if a dependency change disposes it.
    auto keepAlive = m_nodes.value(node.key);
    Ref ref(*this, keepAlive);
    node.runBuild(ref);
    node.building = false;
    node.built = true;
    if (m_observer)
        first ? m_observer->didAdd(node.name) : m_observer->didUpdate(node.name);
    if (node.hasBuildError())
        failed(node, node.buildError());
}

void Registry::tearDown(NodeBase& node) {
    ++node.generation;
    auto disposers = std::exchange(node.disposers, {});
    for (auto it = disposers.rbegin(); it != disposers.rend(); ++it)
        (*it)();
    for (auto& dependency : std::exchange(node.dependencies, {})) {
        dependency->dependents.erase(&node);
        scheduleDisposeCheck(*dependency);
    }
    node.built = false;
}

void Registry::rebuild(NodeBase& node) {
    if (node.building || node.disposed)
        return;
    auto keepAlive = m_nodes.value(node.key);
    tearDown(node);
    if (node.handleCount == 0 && node.dependents.empty()) {
        scheduleDisposeCheck(node); // nobody looks: compute on the next read
        return;
    }
    build(node);
    notifyWatchers(node);
}

void Registry::changed(NodeBase& node) {
    if (m_observer)
        m_observer->didUpdate(node.name);
    notifyWatchers(node);
}

void Registry::notifyWatchers(NodeBase& node) {
    // Dependents are computed again first, then the handles hear of the new value. Either
    // may let go of this node meanwhile; it stays alive until the end of this call.
    auto keepAlive = m_nodes.value(node.key);
    for (NodeBase* dependent : std::set<NodeBase*>(node.dependents))
        rebuild(*dependent);
    const auto listeners = node.listeners;
    for (const auto& [id, callback] : listeners)
        if (node.listeners.count(id))
            callback();
}

void Registry::failed(NodeBase& node, const ErrorInfo& error) {
    if (m_observer)
        m_observer->didFail(node.name.isEmpty() ? node.typeName : node.name, error);
}

void Registry::scheduleDisposeCheck(NodeBase& node) {
    if (node.lifetime != Lifetime::AutoDispose || node.disposed || node.disposeCheckPending)
        return;
    if (node.handleCount > 0 || !node.dependents.empty())
        return;
    node.disposeCheckPending = true;
    // Deferred by one turn of the event loop, so a screen that lets go of a source and takes
    // it again at once (a rebuild, a re-created view model) does not recompute it.
    std::weak_ptr<NodeBase> weak = m_nodes.value(node.key);
    QPointer<Registry> self(this);
    postToEventLoop([self, weak] {
        auto node = weak.lock();
        if (!self || !node)
            return;
        node->disposeCheckPending = false;
        if (!node->disposed && node->handleCount == 0 && node->dependents.empty())
            self->dispose(*node);
    });
}

void Registry::dispose(NodeBase& node) {
    auto keepAlive = m_nodes.value(node.key);
    tearDown(node);
    node.disposed = true;
    node.listeners.clear();
    m_nodes.remove(node.key);
    if (m_observer)
        m_observer->didDispose(node.name);
}

} // namespace ostrelo
