#pragma once

#include "core/reactive/stream.h"
#include "features/sites/domain/site.h"

#include <optional>
#include <qcoro/qcorotask.h>

namespace ostrelo {

class SitesRepository {
public:
    virtual ~SitesRepository() = default;

    virtual Stream<QList<Site>> watchAll() = 0;
    virtual Stream<std::optional<Site>> watchSite(const QString& id) = 0;
    // The site of that month whose name equals `name` ignoring case and surrounding blanks.
    virtual QCoro::Task<std::optional<Site>> findByName(QString name, int year, int month) = 0;
    virtual QCoro::Task<Site> save(Site site) = 0;
    // Removes the site only; its entries are deleted first by the sites controller.
    virtual QCoro::Task<void> remove(QString id) = 0;
    virtual void dispose() = 0;
};

} // namespace ostrelo
