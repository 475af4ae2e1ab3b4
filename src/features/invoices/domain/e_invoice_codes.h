#pragma once

#include <QString>
#include <optional>

namespace ostrelo {

// The codes an e-invoice writes for what people type: units and countries.

// The code of UN/ECE Recommendation 20 for a unit as written on a position ("Stk", "m²", "h",
// "pauschal", …); C62 ("one") for any unit it does not know.
QString unitCode(const QString& unit);
// The ISO 3166-1 code of a country as written in an address ("Österreich", "Germany",
// "Kosova", "AT", …); empty when unknown.
QString countryCode(const QString& country);
// The code of a unit the table knows (nothing for any other: the invoice then keeps the
// unit's text with its line).
std::optional<QString> knownUnitCode(const QString& unit);

} // namespace ostrelo
