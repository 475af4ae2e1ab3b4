/*
 * Compares site names for lookups; blanks inside a name still count.
 */
#include "features/sites/domain/site.h"

namespace ostrelo {

bool sameSiteName(const QString& a, const QString& b) {
    return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

} // namespace ostrelo
