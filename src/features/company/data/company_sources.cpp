#include "features/company/data/company_sources.h"

#include "core/data/repository_source.h"
#include "core/data/store/local_data.h"
#include "features/auth/data/auth_sources.h"
#include "features/company/data/local_company_repository.h"
#include "features/company/data/supabase_company_repository.h"

namespace ostrelo {

const SourceDef<std::shared_ptr<CompanyRepository>> companyRepository =
    repositorySource<CompanyRepository>(
        QStringLiteral("companyRepository"),
        [](Ref& ref) { return std::make_shared<LocalCompanyRepository>(ref.watch(localData)); },
        [](Ref& ref) {
            return std::make_shared<SupabaseCompanyRepository>(ref.watch(supabaseClient));
        });

namespace {
// One source per user (the empty id for nobody), so a profile that is still loading for a
// newly signed-in user never shows the previous user's profile (or the placeholder of nobody)
// as its last known value, while a reload for the same user keeps it.
const SourceFamily<AsyncValue<Company>, QString> companyOfUser = streamFamily<Company, QString>(
    QStringLiteral("companyOfUser"), [](Ref& ref, const QString& userId) {
        if (userId.isEmpty())
            return Stream<Company>::single(Company::empty());
        return ref.watch(companyRepository)->watchCompany();
    });
} // namespace

const SourceDef<AsyncValue<Company>>
    companyStream(QStringLiteral("companyStream"), Lifetime::Kept, [](Ref& ref) {
        const auto user = ref.watch(currentUser);
        return ref.watch(companyOfUser(user ? user->id : QString()));
    });

const SourceDef<std::shared_ptr<CompanyController>> companyController =
    controllerSource<CompanyController>(QStringLiteral("companyController"), [](Ref& ref) {
        return makeController<CompanyController>(ref.watch(companyRepository));
    });

} // namespace ostrelo
