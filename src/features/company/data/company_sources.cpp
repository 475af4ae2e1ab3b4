#include "features/company/data/company_sources.h"

#include "core/data/backend.h"
#include "features/auth/data/auth_sources.h"
#include "features/company/data/local_company_repository.h"

namespace ostrelo {

const SourceDef<std::shared_ptr<CompanyRepository>> companyRepository(
    QStringLiteral("companyRepository"), Lifetime::Kept,
    [](Ref& ref) -> std::shared_ptr<CompanyRepository> {
        if (!isLocal(ref.watch(backend)))
            throw Failure(QStringLiteral("this build has no remote company repository"));
        auto repository = std::make_shared<LocalCompanyRepository>();
        ref.onDispose([repository] { repository->dispose(); });
        return repository;
    });

const SourceDef<AsyncValue<Company>> companyStream =
    streamSource<Company>(QStringLiteral("companyStream"), Lifetime::Kept, [](Ref& ref) {
        if (!ref.watch(currentUser))
            return Stream<Company>::single(Company::empty());
        return ref.watch(companyRepository)->watchCompany();
    });

const SourceDef<std::shared_ptr<CompanyController>> companyController =
    controllerSource<CompanyController>(QStringLiteral("companyController"), [](Ref& ref) {
        return makeController<CompanyController>(ref.watch(companyRepository));
    });

} // namespace ostrelo
