/*
 * Decides when two invoice numbers count as the same and finds a free one in place of a number
 * already taken. Every comparison goes through the normalised key, so numbers differing only in
 * blanks, invisible characters or letter case collide.
 */
#include "features/invoices/domain/invoice_numbering.h"

#include "core/utils/document_number.h"

#include <QRegularExpression>
#include <algorithm>

namespace ostrelo {

QString invoiceNumberKey(const QString& number) {
    QString key;
    key.reserve(number.size());
    for (const QChar c : number)
        if (!c.isSpace() && c.category() != QChar::Other_Format)
            key.append(c);
    return key.toCaseFolded();
}

bool sameInvoiceNumber(const QString& a, const QString& b) {
    const QString left = invoiceNumberKey(a);
    // Testing one side for emptiness is enough, because an empty right key cannot equal a
    // non-empty left one.
    return !left.isEmpty() && left == invoiceNumberKey(b);
}

QString nextFreeInvoiceNumber(const QStringList& numbers, const QString& taken) {
    const auto isTaken = [&numbers](const QString& candidate) {
        return std::any_of(numbers.cbegin(), numbers.cend(), [&](const QString& number) {
            return sameInvoiceNumber(number, candidate);
        });
    };
    const QString wanted = taken.trimmed();
    // "RE-2026-007" splits into "RE-", 2026 and 007; the year is the four digits right before the
    // last hyphen.
    static const QRegularExpression series(QStringLiteral("^(.*?)(\\d{4})-(\\d+)$"));
    const QRegularExpressionMatch match = series.match(wanted);
    if (match.hasMatch()) {
        const QString next =
            nextDocumentNumber(numbers, match.captured(1), match.captured(2).toInt());
        // The proposal is checked by key as well; if it collides, the suffixes below take over.
        if (!isTaken(next))
            return next;
    }
    // "A17" is tried as "A17-2", then "A17-3"; the list is finite, so a free suffix turns up.
    for (int suffix = 2;; ++suffix) {
        const QString candidate = QStringLiteral("%1-%2").arg(wanted).arg(suffix);
        if (!isTaken(candidate))
            return candidate;
    }
}

} // namespace ostrelo
