#pragma once

#include "core/data/backend.h"
#include "core/preferences/preference_store.h"
#include "core/preferences/preferences_sources.h"
#include "core/reactive/registry.h"
#include "core/reactive/wait.h"
#include "core/utils/clock.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <memory>
#include <qcoro/qcorotask.h>

namespace ostrelo::test {

// The date every test runs on unless it says otherwise: Monday, 15 March 2027, 09:30.
inline QDateTime pinnedNow() {
    return QDateTime(QDate(2027, 3, 15), QTime(9, 30));
}

// A registry like the application's, with memory preferences and a fixed clock.
struct TestRegistry {
    explicit TestRegistry(std::vector<Override> extra = {},
                          std::shared_ptr<FixedClock> fixedClock = nullptr,
                          std::shared_ptr<MemoryPreferenceStore> store = nullptr)
        : clock(fixedClock ? fixedClock : std::make_shared<FixedClock>(pinnedNow()))
        , preferences(store ? store : std::make_shared<MemoryPreferenceStore>()) {
        extra.push_back(
            Override::value(sharedPreferences, std::shared_ptr<PreferenceStore>(preferences)));
        extra.push_back(Override::value(ostrelo::appClock, std::shared_ptr<const Clock>(clock)));
        registry = std::make_unique<Registry>(std::move(extra));
    }
    Registry* operator->() const { return registry.get(); }
    Registry& operator*() const { return *registry; }

    std::shared_ptr<FixedClock> clock;
    std::shared_ptr<MemoryPreferenceStore> preferences;
    std::unique_ptr<Registry> registry;
};

// Every item under `root` (visual tree, which also holds delegates) with that objectName.
inline QList<QQuickItem*> findItems(QQuickItem* root, const QString& objectName) {
    QList<QQuickItem*> found;
    if (!root)
        return found;
    if (root->objectName() == objectName)
        found << root;
    for (QQuickItem* child : root->childItems())
        found << findItems(child, objectName);
    return found;
}
inline QQuickItem* findItem(QQuickWindow* window, const QString& objectName) {
    const auto items = findItems(window->contentItem(), objectName);
    return items.isEmpty() ? nullptr : items.first();
}

// Runs every event that is queued now (and the ones those queue), so deferred deliveries
// have arrived. Bounded: a stream that keeps re-posting forever fails the test.
inline void drainEvents() {
    for (int i = 0; i < 100; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

template <typename T> T await(QCoro::Task<T>&& task) {
    return waitForTask(std::move(task));
}

} // namespace ostrelo::test
