#pragma once

#include "core/l10n/texts.h"
#include "features/sitelog/domain/site_crews.h"

#include <QVariantMap>

namespace ostrelo {

// What a crew card (`CrewCard.qml`) shows of one site's month, every text ready for QML:
// siteId, year, month, name, workers ("Lena · Milan", "—" without anybody), time (hours and
// minutes), people ("1 person", "3 people"), entries ("1 entry", "4 entries") and last
// ("Last 12.3.2027"; empty without entries).
QVariantMap crewCard(const SiteCrew& crew, const Texts& texts);

} // namespace ostrelo
