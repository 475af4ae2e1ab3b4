#pragma once

#include "features/measures/domain/measure_sheet.h"

#include <QDate>

namespace ostrelo {

// The demo company's sheet of the month of `today`: two walls, 172 m² in all.
QList<MeasureSheet> demoMeasureSheets(QDate today);

} // namespace ostrelo
