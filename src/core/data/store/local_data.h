#pragma once

#include "core/data/store/local_store.h"
#include "core/reactive/registry.h"

#include <QList>
#include <memory>

namespace ostrelo {

// Where the local backend keeps its rows: in the store's file, or only in memory when there
// is no store; and whether a new table starts with the demonstration rows.
struct LocalData {
    std::shared_ptr<LocalStore> store; // null: memory only, gone when the application ends
    bool demo = true;

    // The rows a new table starts with: the demonstration rows, or none.
    template <typename T> QList<T> seed(QList<T> demoRows) const {
        return demo ? std::move(demoRows) : QList<T>();
    }
};

// The local data of this run. In memory with demonstration rows unless start-up opened a
// store (the application does; tests and screenshots stay in memory).
extern const SourceDef<LocalData> localData;

} // namespace ostrelo
