#include "features/invoices/domain/invoice_numbering.h"

#include "core/utils/document_number.h"

#include <QRegularExpression>
#include <algorithm>

namespace ostrelo {

bool sameInvoiceNumber(const QString& a, const QString& b) {
    const QString left = a.trimmed();
    return !left.isEmpty() && left == b.trimmed();
}

QString nextFreeInvoiceNumber(const QStringList& numbers, const QString& taken) {
    const auto isTaken = [&numbers](const QString& candidate) {
        return std::any_of(numbers.cbegin(), numbers.cend(), [&](const QString& number) {
            return sameInvoiceNumber(number, candidate);
        });
    };
    const QString wanted = taken.trimmed();
    static const QRegularExpression series(QStringLiteral("^(.*?)(\\d{4})-(\\d+)$"));
    const QRegularExpressionMatch match = series.match(wanted);
    if (match.hasMatch()) {
        const QString next =
            nextDocumentNumber(numbers, match.captured(1), match.captured(2).toInt());
        if (!isTaken(next))
            return next;
    }
    for (int suffix = 2;; ++suffix) {
        const QString candidate = QStringLiteral("%1-%2").arg(wanted).arg(suffix);
        if (!isTaken(candidate))
            return candidate;
    }
}

} // namespace ostrelo
