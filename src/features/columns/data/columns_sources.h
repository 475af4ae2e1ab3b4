#pragma once

#include "core/reactive/async_value.h"
#include "core/reactive/registry.h"
#include "features/columns/data/columns_controller.h"
#include "features/columns/data/custom_columns_repository.h"
#include "features/columns/domain/custom_column.h"

#include <memory>

namespace ostrelo {

extern const SourceDef<std::shared_ptr<CustomColumnsRepository>> customColumnsRepository;
// The columns in display order; kept for the application's life, so every screen has them
// at once.
extern const SourceDef<AsyncValue<QList<CustomColumn>>> customColumnsStream;
extern const SourceDef<std::shared_ptr<ColumnsController>> columnsController;

} // namespace ostrelo
