/*
 * Turns receipts into one table and writes it as CSV or as a spreadsheet. `receiptsSheet` builds
 * the header and rows with typed cells, and both writers take their rows from it, so the two files
 * cannot differ in content. The language chooses the header texts and kind names, and for CSV the
 * dialect as well.
 */
#include "features/receipts/domain/receipts_csv.h"

#include "core/l10n/texts.h"
#include "core/utils/csv.h"
#include "core/utils/xlsx.h"
#include "features/documents/domain/document_money.h"

#include <cmath>

namespace ostrelo {

QList<SheetRow> receiptsSheet(const QList<Receipt>& receipts, const QString& language) {
    const Texts texts = Texts::forLanguage(language);
    // QT_TRANSLATE_NOOP only marks a text for the translation tools and returns it unchanged; the
    // translation itself happens here, in the language asked for and not in that of the user
    // interface.
    const auto header = [&](const char* source) { return SheetCell::of(texts.text(source)); };
    QList<SheetRow> rows;
    rows.reserve(receipts.size() + 1);
    // The cells of each receipt below must follow the order of these nine headers, since nothing
    // but the position ties them together.
    rows << SheetRow{header(QT_TRANSLATE_NOOP("Texts", "Date")),
                     header(QT_TRANSLATE_NOOP("Texts", "Type")),
                     header(QT_TRANSLATE_NOOP("Texts", "Description")),
                     header(QT_TRANSLATE_NOOP("Texts", "Supplier")),
                     header(QT_TRANSLATE_NOOP("Texts", "Gross amount")),
                     header(QT_TRANSLATE_NOOP("Texts", "VAT rate %")),
                     header(QT_TRANSLATE_NOOP("Texts", "VAT")),
                     header(QT_TRANSLATE_NOOP("Texts", "Net amount")),
                     header(QT_TRANSLATE_NOOP("Texts", "Note"))};
    const QString expense = texts.text(QT_TRANSLATE_NOOP("Texts", "Expense"));
    const QString income = texts.text(QT_TRANSLATE_NOOP("Texts", "Income"));
    for (const Receipt& receipt : receipts) {
        const double rate = receipt.vatRate;
        // A whole rate such as 20 is given no decimals, a broken one such as 5.5 two.
        const int rateDecimals = rate == std::trunc(rate) ? 0 : 2;
        rows << SheetRow{SheetCell::dated(receipt.date),
                         SheetCell::of(receipt.kind == ReceiptKind::Income ? income : expense),
                         SheetCell::of(receipt.title.trimmed()),
                         SheetCell::of(receipt.supplier.trimmed()),
                         SheetCell::numeric(cents(receipt.gross)),
                         SheetCell::numeric(rate, rateDecimals),
                         SheetCell::numeric(receipt.vat()),
                         SheetCell::numeric(receipt.net()),
                         SheetCell::of(receipt.note)};
    }
    return rows;
}

QByteArray receiptsCsv(const QList<Receipt>& receipts, const QString& language) {
    return csvDocument(receiptsSheet(receipts, language), CsvDialect::forLanguage(language));
}

QByteArray receiptsXlsx(const QList<Receipt>& receipts, const QString& language) {
    return xlsxDocument(Texts::forLanguage(language).text(QT_TRANSLATE_NOOP("Texts", "Receipts")),
                        receiptsSheet(receipts, language));
}

// Padding with zeros keeps the names in calendar order when sorted as text: year 2026 and month 3
// give "receipts-2026-03.csv".
QString receiptsCsvFileName(int year, int month) {
    return QStringLiteral("receipts-%1-%2.csv")
        .arg(year, 4, 10, QLatin1Char('0'))
        .arg(month, 2, 10, QLatin1Char('0'));
}

} // namespace ostrelo
