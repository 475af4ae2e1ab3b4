/*
 * Finds the next free number of a year by taking the highest counter in use and adding one, so
 * gaps are not filled.
 */
#include "core/utils/document_number.h"

#include <QRegularExpression>
#include <algorithm>
#include <limits>

namespace ostrelo {

QString nextDocumentNumber(const QStringList& numbers, const QString& prefix, int year) {
    // Tied to the end of the text, so whatever stands before the year is ignored: "AB-2024-007"
    // gives 2024 and 007.
    static const QRegularExpression pattern(QStringLiteral("([0-9]{4})-([0-9]+)\\s*$"));
    const QString wantedYear = QString::number(year);
    qint64 highest = 0;
    for (const QString& number : numbers) {
        const QRegularExpressionMatch match = pattern.match(number.trimmed());
        if (!match.hasMatch() || match.captured(1) != wantedYear)
            continue;
        bool ok = false;
        // A counter too long to read counts as 0; the cap keeps "+ 1" from overflowing.
        const qint64 counter = match.captured(2).toLongLong(&ok);
        if (ok && counter < std::numeric_limits<qint64>::max())
            highest = std::max(highest, counter);
    }
    // Padded to three digits: 7 leads to 008, no match to 001, and 999 to 1000.
    return prefix + wantedYear + QLatin1Char('-') +
           QStringLiteral("%1").arg(highest + 1, 3, 10, QLatin1Char('0'));
}

} // namespace ostrelo
