/*
 * Words the small parts that printed documents share: percentages, customer number, title and
 * column headings.
 */
#include "features/documents/domain/business_document.h"

#include "features/documents/domain/printed_texts.h"

#include <cmath>

namespace ostrelo {

QString printedPercent(double percent) {
    if (!std::isfinite(percent))
        return QStringLiteral("0");
    // Only an exact whole number loses its decimals: 10 gives "10", but 19.999 is rounded to
    // "20.00". The decimal sign is a point in every language.
    if (percent == std::trunc(percent))
        return QString::number(percent, 'f', 0);
    return QString::number(percent, 'f', 2);
}

QString printedCustomerNumber(const std::optional<Customer>& customer) {
    return customer ? customer->customerNumber.trimmed() : QString();
}

QString documentTitle(const QString& word, const QString& number) {
    return (word + QLatin1Char(' ') + number).trimmed();
}

DocumentColumns documentColumns(const QString& language) {
    const auto t = [&language](PrintedText text) { return printedText(text, language); };
    // Filled by position, so the order must follow the fields of DocumentColumns; all are strings,
    // and the compiler would not notice a swap.
    return DocumentColumns{t(PrintedText::ColumnNumber),   t(PrintedText::ColumnDescription),
                           t(PrintedText::ColumnQuantity), t(PrintedText::ColumnUnitPrice),
                           t(PrintedText::ColumnVat),      t(PrintedText::ColumnAmount)};
}

} // namespace ostrelo
