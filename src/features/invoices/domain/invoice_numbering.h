#pragma once

#include <QString>
#include <QStringList>

namespace ostrelo {

// An invoice number as it is compared: every blank (any Unicode space, a no-break space
// too) and every invisible format character (a zero-width space, a byte order mark) left
// out, letters case-folded. "re-2026-1", " RE-2026-1\u00A0" and "RE-2026-1" are one number.
QString invoiceNumberKey(const QString& number);

// Whether two invoice numbers are the same number: equal keys. An empty number is nobody's
// number and never the same as another.
bool sameInvoiceNumber(const QString& a, const QString& b);

// The number to offer in place of `taken`, which another invoice of the company already has:
// the next number of its series when it ends in "<year>-<digits>" (what stands before the
// year kept as the prefix, the counter one above the highest of that year), else `taken` with
// "-2", "-3", … appended. Never one of `numbers`.
QString nextFreeInvoiceNumber(const QStringList& numbers, const QString& taken);

} // namespace ostrelo
