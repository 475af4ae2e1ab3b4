/*
 * Hands out 1 to 999, then 0 and round again, so that watchQuery can add the number as
 * microseconds without reaching the next millisecond.
 */
#include "core/data/service/watch_query.h"

namespace ostrelo {

int nextWatchNumber() {
    static int number = 0;
    return number = (number + 1) % 1000;
}

} // namespace ostrelo
