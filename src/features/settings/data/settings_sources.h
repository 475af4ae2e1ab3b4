/*
 * Declares the sources through which a registry hands out the report schedule's repository and
 * controller.
 */
#pragma once

#include "core/reactive/registry.h"
#include "features/settings/data/report_schedule_controller.h"
#include "features/settings/data/report_schedule_repository.h"

#include <memory>

namespace ostrelo {

extern const SourceDef<std::shared_ptr<ReportScheduleRepository>> reportScheduleRepository;
extern const SourceDef<std::shared_ptr<ReportScheduleController>> reportScheduleController;

} // namespace ostrelo
