#pragma once

#include <QString>
#include <QStringList>

namespace ostrelo {

// Proposes the next number of a kind of document for `year`: the highest trailing counter of
// the numbers that end in "<year>-<digits>" (whatever stands before), plus one, written as
// `prefix` + year + "-" + the counter padded to at least three digits ("RE-2026-001").
QString nextDocumentNumber(const QStringList& numbers, const QString& prefix, int year);

} // namespace ostrelo
