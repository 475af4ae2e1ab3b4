/*
 * Feeds a start view with the current month's label and the sorted names of that month's sites.
 * Once QML has completed the object, it takes its sources from the registry and passes their
 * changes on as one signal. The getters work out their answers afresh on each read, and give empty
 * or false while there are no handles.
 */
#include "start_view_model.h"

#include "backend.h"
#include "formatting.h"
#include "preferences_sources.h"
#include "sites_sources.h"

#include <algorithm>

namespace ostrelo {

struct StartViewModel::Handles {
    SourceHandle<AsyncValue<QList<Site>>> sites;
    std::shared_ptr<const Clock> clock;
    std::shared_ptr<LocaleController> locale;
};

StartViewModel::StartViewModel(QObject* parent) : QObject(parent) {}
// Defaulted here, where Handles is complete, because unique_ptr needs the full type to delete it.
StartViewModel::~StartViewModel() = default;

void StartViewModel::componentComplete() {
    Registry* registry = Registry::of(this);
    if (!registry)
        return;
    m_handles = std::make_unique<Handles>(Handles{registry->watch(allSites),
                                                  registry->read(appClock),
                                                  registry->read(localeController)});
    m_handles->sites.onChange([this] { emit changed(); });
    connect(m_handles->locale.get(), &LocaleController::languageChanged, this,
            &StartViewModel::changed);
    // Bindings evaluated before the handles existed got empty values; this makes them read again.
    emit changed();
}

QString StartViewModel::monthLabel() const {
    if (!m_handles)
        return {};
    const QDate today = m_handles->clock->today();
    return monthYearLabelFor(m_handles->locale->language(), today.year(), today.month());
}

QStringList StartViewModel::siteNames() const {
    if (!m_handles)
        return {};
    const std::optional<QList<Site>> sites = m_handles->sites.value().valueOrNone();
    if (!sites)
        return {};
    const QDate today = m_handles->clock->today();
    QStringList names;
    // On 14 March 2026 a site with year 2026 and month 3 is kept, one with year 2025 and month 3
    // is not. Equal names stay as separate entries.
    for (const Site& site : *sites)
        if (site.year == today.year() && site.month == today.month())
            names << site.name;
    std::sort(names.begin(), names.end(),
              [](const QString& a, const QString& b) { return a.localeAwareCompare(b) < 0; });
    return names;
}

bool StartViewModel::loading() const {
    return m_handles && m_handles->sites.value().isLoading();
}

QString StartViewModel::errorText() const {
    if (!m_handles)
        return {};
    const auto value = m_handles->sites.value();
    return value.hasError() ? value.error().text : QString();
}

} // namespace ostrelo
