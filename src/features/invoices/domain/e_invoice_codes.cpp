/*
 * Translates the units and countries that users type as free text into the codes an e-invoice must
 * carry. Both lookups trim the input and ignore case, then search a fixed table. They differ on a
 * miss: unitCode always answers with a usable code, while countryCode returns an empty string,
 * which eInvoiceGaps reports as a gap.
 */
#include "features/invoices/domain/e_invoice_codes.h"

#include <QHash>
#include <QStringList>

namespace ostrelo {

// The units with a code of their own, in lower case.
std::optional<QString> knownUnitCode(const QString& unit) {
    // Keys must be in lower case, since the input is lowered before the search and a key with a
    // capital would never match. Dots are not stripped, so "std" and "std." each need an entry.
    static const QHash<QString, QString> codes = {
        {QStringLiteral("stk"), QStringLiteral("C62")},
        {QStringLiteral("stk."), QStringLiteral("C62")},
        {QStringLiteral("stück"), QStringLiteral("C62")},
        {QStringLiteral("pcs"), QStringLiteral("C62")},
        {QStringLiteral("copë"), QStringLiteral("C62")},
        {QStringLiteral("h"), QStringLiteral("HUR")},
        {QStringLiteral("std"), QStringLiteral("HUR")},
        {QStringLiteral("std."), QStringLiteral("HUR")},
        {QStringLiteral("m"), QStringLiteral("MTR")},
        {QStringLiteral("lfm"), QStringLiteral("MTR")},
        {QStringLiteral("m²"), QStringLiteral("MTK")},
        {QStringLiteral("m2"), QStringLiteral("MTK")},
        {QStringLiteral("qm"), QStringLiteral("MTK")},
        {QStringLiteral("m³"), QStringLiteral("MTQ")},
        {QStringLiteral("m3"), QStringLiteral("MTQ")},
        {QStringLiteral("kg"), QStringLiteral("KGM")},
        {QStringLiteral("l"), QStringLiteral("LTR")},
        {QStringLiteral("t"), QStringLiteral("TNE")},
        {QStringLiteral("pauschal"), QStringLiteral("LS")},
        {QStringLiteral("psch"), QStringLiteral("LS")},
        {QStringLiteral("psch."), QStringLiteral("LS")},
    };
    // " Std. " is searched as "std." and gives HUR. A blank unit has no entry and counts as
    // unknown.
    const auto it = codes.constFind(unit.trimmed().toLower());
    return it == codes.constEnd() ? std::nullopt : std::optional<QString>(*it);
}

// Unknown and blank units become C62, the code for pieces. The result alone cannot tell "Stk" from
// "Rolle"; a caller who needs the difference asks knownUnitCode, as the invoice line does to keep
// the original word.
QString unitCode(const QString& unit) {
    return knownUnitCode(unit).value_or(QStringLiteral("C62"));
}

QString countryCode(const QString& country) {
    // Country names in German, English and Albanian, keyed in lower case. A code added here
    // belongs in `known` below as well, or the name would be accepted but the code itself refused.
    static const QHash<QString, QString> codes = {
        {QStringLiteral("österreich"), QStringLiteral("AT")},
        {QStringLiteral("austria"), QStringLiteral("AT")},
        {QStringLiteral("austri"), QStringLiteral("AT")},
        {QStringLiteral("deutschland"), QStringLiteral("DE")},
        {QStringLiteral("germany"), QStringLiteral("DE")},
        {QStringLiteral("gjermani"), QStringLiteral("DE")},
        {QStringLiteral("gjermania"), QStringLiteral("DE")},
        {QStringLiteral("schweiz"), QStringLiteral("CH")},
        {QStringLiteral("switzerland"), QStringLiteral("CH")},
        {QStringLiteral("zvicër"), QStringLiteral("CH")},
        {QStringLiteral("zvicra"), QStringLiteral("CH")},
        {QStringLiteral("italien"), QStringLiteral("IT")},
        {QStringLiteral("italy"), QStringLiteral("IT")},
        {QStringLiteral("itali"), QStringLiteral("IT")},
        {QStringLiteral("italia"), QStringLiteral("IT")},
        {QStringLiteral("kosovo"), QStringLiteral("XK")},
        {QStringLiteral("kosova"), QStringLiteral("XK")},
        {QStringLiteral("albanien"), QStringLiteral("AL")},
        {QStringLiteral("albania"), QStringLiteral("AL")},
        {QStringLiteral("shqipëri"), QStringLiteral("AL")},
        {QStringLiteral("shqipëria"), QStringLiteral("AL")},
        {QStringLiteral("slowenien"), QStringLiteral("SI")},
        {QStringLiteral("slovenia"), QStringLiteral("SI")},
        {QStringLiteral("ungarn"), QStringLiteral("HU")},
        {QStringLiteral("hungary"), QStringLiteral("HU")},
        {QStringLiteral("tschechien"), QStringLiteral("CZ")},
        {QStringLiteral("czechia"), QStringLiteral("CZ")},
        {QStringLiteral("czech republic"), QStringLiteral("CZ")},
        {QStringLiteral("liechtenstein"), QStringLiteral("LI")},
        {QStringLiteral("frankreich"), QStringLiteral("FR")},
        {QStringLiteral("france"), QStringLiteral("FR")},
        {QStringLiteral("nordmazedonien"), QStringLiteral("MK")},
        {QStringLiteral("north macedonia"), QStringLiteral("MK")},
        {QStringLiteral("maqedonia e veriut"), QStringLiteral("MK")},
    };
    const QString trimmed = country.trimmed();
    static const QStringList known = {
        QStringLiteral("AT"), QStringLiteral("DE"), QStringLiteral("CH"), QStringLiteral("IT"),
        QStringLiteral("XK"), QStringLiteral("AL"), QStringLiteral("SI"), QStringLiteral("HU"),
        QStringLiteral("CZ"), QStringLiteral("LI"), QStringLiteral("FR"), QStringLiteral("MK")};
    // Accepts a code typed directly, so "at" gives "AT". A code outside the list, such as "US",
    // falls through to the names and ends up empty.
    if (known.contains(trimmed.toUpper()))
        return trimmed.toUpper();
    // value() returns an empty string for a name without an entry.
    return codes.value(trimmed.toLower());
}

} // namespace ostrelo
