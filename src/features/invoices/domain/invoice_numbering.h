#pragma once

#include <QString>
#include <QStringList>

namespace ostrelo {

// Whether two invoice numbers are the same number: equal once trimmed (letters as typed).
// An empty number is nobody's number and never the same as another.
bool sameInvoiceNumber(const QString& a, const QString& b);

// The number to offer in place of `taken`, which another invoice of the company already has:
// the next number of its series when it ends in "<year>-<digits>" (what stands before the
// year kept as the prefix, the counter one above the highest of that year), else `taken` with
// "-2", "-3", … appended. Never one of `numbers`.
QString nextFreeInvoiceNumber(const QStringList& numbers, const QString& taken);

} // namespace ostrelo
