#include "features/receipts/domain/receipts_csv.h"

#include "core/l10n/texts.h"
#include "core/utils/csv.h"
#include "features/documents/domain/document_money.h"

#include <cmath>

namespace ostrelo {

QByteArray receiptsCsv(const QList<Receipt>& receipts, const QString& language) {
    const Texts texts = Texts::forLanguage(language);
    const CsvDialect dialect = CsvDialect::forLanguage(language);
    const auto header = [&](const char* source) { return CsvCell::of(texts.text(source)); };
    QList<CsvRow> rows;
    rows << CsvRow{header(QT_TRANSLATE_NOOP("Texts", "Date")),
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
        const int rateDecimals = rate == std::trunc(rate) ? 0 : 2;
        rows << CsvRow{CsvCell::numeric(receipt.date.toString(Qt::ISODate)),
                       CsvCell::of(receipt.kind == ReceiptKind::Income ? income : expense),
                       CsvCell::of(receipt.title.trimmed()),
                       CsvCell::of(receipt.supplier.trimmed()),
                       CsvCell::numeric(dialect.number(cents(receipt.gross))),
                       CsvCell::numeric(dialect.number(rate, rateDecimals)),
                       CsvCell::numeric(dialect.number(receipt.vat())),
                       CsvCell::numeric(dialect.number(receipt.net())),
                       CsvCell::of(receipt.note)};
    }
    return csvDocument(rows, dialect);
}

QString receiptsCsvFileName(int year, int month) {
    return QStringLiteral("receipts-%1-%2.csv")
        .arg(year, 4, 10, QLatin1Char('0'))
        .arg(month, 2, 10, QLatin1Char('0'));
}

} // namespace ostrelo
