/*
 * Derives a whole work entry from its number alone, so separate processes can build equal entries
 * without exchanging them.
 */
#pragma once

#include "features/entries/domain/work_entry.h"

namespace ostrelo::test {

// The entry the child saves as its n-th: the parent checks every stored one against it.
inline WorkEntry childEntry(int n) {
    WorkEntry entry;
    entry.id = QStringLiteral("child-entry-%1").arg(n);
    entry.siteId = QStringLiteral("site-1");
    // Dates cycle through 1 to 28 March: n = 27 gives the 28th, n = 28 the 1st again.
    entry.date = QDate(2027, 3, 1).addDays(n % 28);
    entry.description = QStringLiteral("Entry %1").arg(n);
    for (int s = 0; s < 3; ++s) {
        WorkerShift shift;
        shift.id = QStringLiteral("child-shift-%1-%2").arg(n).arg(s);
        shift.workerName = QStringLiteral("Worker %1").arg(s);
        shift.startMinutes = 7 * 60;
        shift.endMinutes = 16 * 60;
        shift.breakMinutes = 30;
        entry.shifts.append(shift);
    }
    Attachment photo;
    photo.id = QStringLiteral("child-photo-%1").arg(n);
    photo.capturedAt = QDateTime(QDate(2027, 3, 1), QTime(12, 0));
    // 256 KiB of one repeated byte, which differs between neighbouring entries; entries 0 and 251
    // get equal bytes.
    photo.bytes = QByteArray(256 * 1024, char(n % 251));
    entry.photos.append(photo);
    return entry;
}

} // namespace ostrelo::test
