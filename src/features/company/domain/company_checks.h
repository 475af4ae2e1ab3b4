#pragma once

#include <QString>
#include <optional>

namespace ostrelo {

// Checks of the bank and tax fields of the company profile. Each takes the text as typed
// (blanks inside are allowed, as people write them) and accepts an empty one: a profile may
// be saved before it is complete.

// What is wrong with an IBAN: nothing, a wrong form (two letters, two check digits, up to 30
// letters or digits; the length of the countries that use one), or a failing check-digit sum
// (ISO 13616, modulo 97).
enum class IbanProblem { None, Form, Checksum };
IbanProblem ibanProblem(const QString& text);

// A BIC: four letters for the bank, two for the country, two letters or digits for the place
// and optionally three for the branch (ISO 9362).
bool isValidBic(const QString& text);

// A VAT identification number: the forms of the EU member states (as the VIES service checks
// them), Switzerland's UID with "MWST"/"TVA"/"IVA", Albania's and Kosovo's; any other text
// needs two letters of a country and 2 to 13 letters or digits. Only the form is checked.
bool isValidVatId(const QString& text);

// The text as it is stored: without blanks, letters in capitals (IBAN, BIC, VAT id).
QString compactCode(const QString& text);

} // namespace ostrelo
