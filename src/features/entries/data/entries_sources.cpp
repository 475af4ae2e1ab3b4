/*
 * Connects the entries to the registry: the repository source feeds the stream of all entries and
 * the streams per site, the site totals are derived from the latter, and the controller works on
 * the same repository. Each of them watches what it is built from, so a new repository reaches the
 * streams, the totals and the controller.
 */
#include "features/entries/data/entries_sources.h"

#include "core/data/repository_source.h"
#include "core/data/store/local_data.h"
#include "core/utils/clock.h"
#include "features/auth/data/auth_sources.h"
#include "features/entries/data/local_entries_repository.h"
#include "features/entries/data/supabase_entries_repository.h"
#include "features/entries/domain/entry_totals.h"
#include "features/sites/data/sites_sources.h"

#include <QPointer>

namespace ostrelo {

// Two builders for the same interface, one over the local data and one over the Supabase client.
// Both take the clock, but in different argument positions.
const SourceDef<std::shared_ptr<EntriesRepository>> entriesRepository =
    repositorySource<EntriesRepository>(
        QStringLiteral("entriesRepository"),
        [](Ref& ref) {
            return std::make_shared<LocalEntriesRepository>(ref.watch(appClock),
                                                            ref.watch(localData));
        },
        [](Ref& ref) {
            return std::make_shared<SupabaseEntriesRepository>(ref.watch(supabaseClient),
                                                               ref.watch(appClock));
        });

const SourceDef<AsyncValue<QList<WorkEntry>>> allEntries = streamSource<QList<WorkEntry>>(
    QStringLiteral("allEntries"), Lifetime::AutoDispose,
    [](Ref& ref) { return ref.watch(entriesRepository)->watchAll(); });

const SourceFamily<AsyncValue<QList<WorkEntry>>, QString> siteEntriesStream =
    streamFamily<QList<WorkEntry>, QString>(
        QStringLiteral("siteEntriesStream"), [](Ref& ref, const QString& siteId) {
            return ref.watch(entriesRepository)->watchEntriesForSite(siteId);
        });

const SourceFamily<int, QString> siteTotalMinutes(QStringLiteral("siteTotalMinutes"),
                                                  [](Ref& ref, const QString& siteId) {
                                                      const auto entries =
                                                          ref.watch(siteEntriesStream(siteId));
                                                      // Unknown entries give 0, the same number as a site
                                                      // without entries; a caller that must tell these
                                                      // apart has to look at siteEntriesStream.
                                                      const auto known = entries.valueOrNone();
                                                      return known ? totalMinutesOf(*known) : 0;
                                                  });

const SourceDef<std::shared_ptr<EntriesController>> entriesController =
    controllerSource<EntriesController>(QStringLiteral("entriesController"), [](Ref& ref) {
        // The author is read when a duplicate is made, so a change of identity does not
        // replace the controller (and its state) meanwhile.
        QPointer<Registry> registry(&ref.registry());
        auto author = [registry]() -> QString {
            // With the registry gone the author is simply an empty name.
            if (!registry)
                return QString();
            const auto user = registry->read(currentUser);
            // An identity name made only of blanks counts as missing, so the user's full name is
            // used; without a user the result is empty.
            return EntriesController::authorFor(registry->read(myIdentity).name,
                                                user ? user->fullName : QString());
        };
        // The repositories are watched, unlike the author: when one is replaced, the controller
        // must be rebuilt to work on the new one.
        return makeController<EntriesController>(ref.watch(entriesRepository),
                                                 ref.watch(sitesRepository), author);
    });

} // namespace ostrelo
