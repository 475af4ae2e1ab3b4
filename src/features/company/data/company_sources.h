#pragma once

#include "core/reactive/async_value.h"
#include "core/reactive/registry.h"
#include "features/company/data/company_controller.h"
#include "features/company/data/company_repository.h"
#include "features/company/domain/company.h"

#include <memory>

namespace ostrelo {

extern const SourceDef<std::shared_ptr<CompanyRepository>> companyRepository;
// The signed-in user's company; the empty company while nobody is signed in. After a change
// of user it loads without any earlier value: another user's profile is never taken for
// this user's.
extern const SourceDef<AsyncValue<Company>> companyStream;
extern const SourceDef<std::shared_ptr<CompanyController>> companyController;

} // namespace ostrelo
