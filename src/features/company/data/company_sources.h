#pragma once

#include "async_value.h"
#include "company.h"
#include "company_controller.h"
#include "company_repository.h"
#include "registry.h"

#include <memory>

namespace ostrelo {

extern const SourceDef<std::shared_ptr<CompanyRepository>> companyRepository;
// The signed-in user's company; the empty company while nobody is signed in.
extern const SourceDef<AsyncValue<Company>> companyStream;
extern const SourceDef<std::shared_ptr<CompanyController>> companyController;

} // namespace ostrelo
