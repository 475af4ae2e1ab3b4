/*
 * Checks bank and tax codes as a user types them. Each check first runs its input through
 * compactCode, so spaces, hyphens, dots and lower case make no difference, and an input with
 * nothing left counts as fine because these fields may stay blank. The checks look at form and,
 * for an IBAN, at the check digits; they do not ask whether the account, bank or company exists.
 */
#include "features/company/domain/company_checks.h"

#include <QHash>
#include <QRegularExpression>

namespace ostrelo {

// For example, "de 123-456.789" becomes "DE123456789". Other signs stay in and make the later
// pattern fail.
QString compactCode(const QString& text) {
    QString compact;
    compact.reserve(text.size());
    for (const QChar c : text)
        if (!c.isSpace() && c != QLatin1Char('-') && c != QLatin1Char('.'))
            compact.append(c.toUpper());
    return compact;
}

namespace {

// The IBAN length of each country that uses one (SWIFT IBAN registry).
const QHash<QString, int>& ibanLengths() {
    // Built at the first call and kept, so returning a reference to it is valid.
    static const QHash<QString, int> lengths{
        {"AD", 24}, {"AE", 23}, {"AL", 28}, {"AT", 20}, {"AZ", 28}, {"BA", 20}, {"BE", 16},
        {"BG", 22}, {"BH", 22}, {"BR", 29}, {"CH", 21}, {"CR", 22}, {"CY", 28}, {"CZ", 24},
        {"DE", 22}, {"DK", 18}, {"DO", 28}, {"EE", 20}, {"EG", 29}, {"ES", 24}, {"FI", 18},
        {"FO", 18}, {"FR", 27}, {"GB", 22}, {"GE", 22}, {"GI", 23}, {"GL", 18}, {"GR", 27},
        {"GT", 28}, {"HR", 21}, {"HU", 28}, {"IE", 22}, {"IL", 23}, {"IS", 26}, {"IT", 27},
        {"JO", 30}, {"KW", 30}, {"KZ", 20}, {"LB", 28}, {"LI", 21}, {"LT", 20}, {"LU", 20},
        {"LV", 21}, {"MC", 27}, {"MD", 24}, {"ME", 22}, {"MK", 19}, {"MR", 27}, {"MT", 31},
        {"MU", 30}, {"NL", 18}, {"NO", 15}, {"PK", 24}, {"PL", 28}, {"PS", 29}, {"PT", 25},
        {"QA", 29}, {"RO", 24}, {"RS", 22}, {"SA", 24}, {"SE", 24}, {"SI", 19}, {"SK", 24},
        {"SM", 27}, {"TN", 24}, {"TR", 26}, {"UA", 29}, {"VG", 24}, {"XK", 20},
    };
    return lengths;
}

} // namespace

// Tests run from coarse to fine: the general form, the length for the country, then the checksum.
// The order matters, as the checksum arithmetic relies on the form test having left only A to Z
// and 0 to 9.
IbanProblem ibanProblem(const QString& text) {
    const QString iban = compactCode(text);
    if (iban.isEmpty())
        return IbanProblem::None;
    // Four fixed characters and 11 to 30 more, so 15 to 34 in total.
    static const QRegularExpression form(QStringLiteral("^[A-Z]{2}[0-9]{2}[A-Z0-9]{11,30}$"));
    if (!form.match(iban).hasMatch())
        return IbanProblem::Form;
    // A country missing from the table gives 0, which skips the length test; the checksum still
    // decides.
    const int length = ibanLengths().value(iban.left(2), 0);
    if (length != 0 && iban.size() != length)
        return IbanProblem::Form;
    // Country and check digits move to the end; letters count as 10..35; the number read
    // digit by digit modulo 97 must leave 1.
    const QString moved = iban.mid(4) + iban.left(4);
    // Taking the remainder at each step keeps the number small, where the whole IBAN would
    // overflow an int. A letter stands for two digits and shifts by 100, a digit by 10. For "DE7"
    // from 0: D is 13, leaving 13; E is 14, 1314 leaves 53; 7 gives 537, which leaves 52.
    int remainder = 0;
    for (const QChar c : moved) {
        const int value = c.isDigit() ? c.digitValue() : c.unicode() - 'A' + 10;
        remainder = (remainder * (value >= 10 ? 100 : 10) + value) % 97;
    }
    return remainder == 1 ? IbanProblem::None : IbanProblem::Checksum;
}

// Either 8 or 11 characters: the last group of three is optional as a whole, so 9 or 10 fail.
bool isValidBic(const QString& text) {
    const QString bic = compactCode(text);
    static const QRegularExpression form(
        QStringLiteral("^[A-Z]{4}[A-Z]{2}[A-Z0-9]{2}([A-Z0-9]{3})?$"));
    return bic.isEmpty() || form.match(bic).hasMatch();
}

bool isValidVatId(const QString& text) {
    const QString vat = compactCode(text);
    if (vat.isEmpty())
        return true;
    // The national part after the two letters of the country.
    static const QHash<QString, QString> forms{
        {"AT", "U[0-9]{8}"},
        {"BE", "[01][0-9]{9}"},
        {"BG", "[0-9]{9,10}"},
        {"CY", "[0-9]{8}[A-Z]"},
        {"CZ", "[0-9]{8,10}"},
        {"DE", "[0-9]{9}"},
        {"DK", "[0-9]{8}"},
        {"EE", "[0-9]{9}"},
        {"EL", "[0-9]{9}"},
        {"ES", "[0-9A-Z][0-9]{7}[0-9A-Z]"},
        {"FI", "[0-9]{8}"},
        {"FR", "[0-9A-Z]{2}[0-9]{9}"},
        {"HR", "[0-9]{11}"},
        {"HU", "[0-9]{8}"},
        {"IE", "[0-9][0-9A-Z+*][0-9]{5}[A-Z]{1,2}"},
        {"IT", "[0-9]{11}"},
        {"LT", "([0-9]{9}|[0-9]{12})"},
        {"LU", "[0-9]{8}"},
        {"LV", "[0-9]{11}"},
        {"MT", "[0-9]{8}"},
        {"NL", "[0-9]{9}B[0-9]{2}"},
        {"PL", "[0-9]{10}"},
        {"PT", "[0-9]{9}"},
        {"RO", "[0-9]{2,10}"},
        {"SE", "[0-9]{12}"},
        {"SI", "[0-9]{8}"},
        {"SK", "[0-9]{10}"},
        {"XI", "([0-9]{9}|[0-9]{12}|GD[0-9]{3}|HA[0-9]{3})"},
        // Switzerland: CHE-123.456.789 MWST (or TVA, IVA); Albania's NIPT; Kosovo's fiscal number.
        {"CH", "E[0-9]{9}(MWST|TVA|IVA)?"},
        {"AL", "[A-Z][0-9]{8}[A-Z]"},
        {"XK", "[0-9]{9}"},
    };
    // "CHE-123.456.789 MWST" is compacted to "CHE123456789MWST"; its country is "CH", and
    // "E123456789MWST" must match the national part. An input of one letter finds no country and
    // fails the final pattern.
    const QString country = vat.left(2);
    const auto known = forms.constFind(country);
    // A country without its own form is not rejected: 2 to 13 letters or digits after the prefix
    // will do.
    const QString national = known != forms.cend() ? *known : QStringLiteral("[0-9A-Z]{2,13}");
    // The national part is inserted as it is, so a form with alternatives at its top level needs
    // its own parentheses, as "LT" and "XI" have; otherwise ^ and $ would each bind to one
    // alternative only.
    const QRegularExpression form(QStringLiteral("^[A-Z]{2}") + national + QLatin1Char('$'));
    return form.match(vat).hasMatch();
}

} // namespace ostrelo
