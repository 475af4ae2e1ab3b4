#pragma once

#include "core/reactive/async_value.h"
#include "core/reactive/registry.h"
#include "features/measures/data/measures_controller.h"
#include "features/measures/data/measures_repository.h"

#include <memory>

namespace ostrelo {

// The month a sheet belongs to.
struct MeasureMonth {
    int year = 0;
    int month = 1;
    friend bool operator==(const MeasureMonth&, const MeasureMonth&) = default;
};
QString sourceKey(const MeasureMonth& key);

extern const SourceDef<std::shared_ptr<MeasuresRepository>> measuresRepository;
// Every sheet, in the repository's order (locally as saved, hosted by name descending).
extern const SourceDef<AsyncValue<QList<MeasureSheet>>> allSheets;
// The sheets of a month (locally by name ascending, hosted descending).
extern const SourceFamily<AsyncValue<QList<MeasureSheet>>, MeasureMonth> sheetsForMonth;
extern const SourceDef<std::shared_ptr<MeasuresController>> measuresController;

} // namespace ostrelo
