#pragma once

#include "core/reactive/async_value.h"
#include "core/reactive/registry.h"
#include "features/receipts/data/receipts_controller.h"
#include "features/receipts/data/receipts_repository.h"

#include <memory>

namespace ostrelo {

extern const SourceDef<std::shared_ptr<ReceiptsRepository>> receiptsRepository;
// Every receipt, in the repository's order (locally as saved, hosted newest date first).
extern const SourceDef<AsyncValue<QList<Receipt>>> allReceipts;
extern const SourceDef<std::shared_ptr<ReceiptsController>> receiptsController;

} // namespace ostrelo
