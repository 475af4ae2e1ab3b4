#pragma once

#include "core/data/backend.h"
#include "core/reactive/registry.h"

#include <functional>
#include <memory>

namespace ostrelo {

template <typename R> using RepositoryFactory = std::function<std::shared_ptr<R>(Ref&)>;

// The kept source of a feature's repository: the local implementation with the local
// backend, else the remote one. A build without a remote implementation fails clearly when
// asked for it. Disposing the source disposes the repository.
template <typename R>
SourceDef<std::shared_ptr<R>> repositorySource(QString name, RepositoryFactory<R> local,
                                               RepositoryFactory<R> remote = nullptr) {
    return SourceDef<std::shared_ptr<R>>(
        name, Lifetime::Kept,
        [name, local = std::move(local), remote = std::move(remote)](Ref& ref) {
            const bool isLocalBackend = isLocal(ref.watch(backend));
            if (!isLocalBackend && !remote)
                throw Failure(
                    QStringLiteral("this build has no remote implementation of %1").arg(name));
            std::shared_ptr<R> repository = isLocalBackend ? local(ref) : remote(ref);
            ref.onDispose([repository] { repository->dispose(); });
            return repository;
        });
}

} // namespace ostrelo
