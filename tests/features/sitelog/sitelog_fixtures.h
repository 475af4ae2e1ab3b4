#pragma once

#include "features/entries/domain/work_entry.h"
#include "features/sites/domain/site.h"

#include <QStringList>
#include <algorithm>

namespace ostrelo::test {

inline Site site(const QString& id, const QString& name, int year, int month) {
    return Site{id, name, year, month};
}

// An entry with one shift per worker, each worth `minutesEach` minutes (from 08:00, the
// break making up the rest of an hour when it is less than one); no workers: no shifts.
inline WorkEntry entry(const QString& id, const QString& siteId, QDate date,
                       const QStringList& workers = {}, int minutesEach = 0) {
    WorkEntry e;
    e.id = id;
    e.siteId = siteId;
    e.date = date;
    const int span = std::max(60, minutesEach);
    for (const QString& worker : workers) {
        WorkerShift shift;
        shift.id = QStringLiteral("%1-s%2").arg(id).arg(e.shifts.size() + 1);
        shift.workerName = worker;
        shift.startMinutes = 480;
        shift.endMinutes = 480 + span;
        shift.breakMinutes = span - minutesEach;
        e.shifts.append(shift);
    }
    return e;
}

// An entry of one shift worth exactly `minutes` (0 allowed).
inline WorkEntry minutesEntry(const QString& id, const QString& siteId, QDate date, int minutes,
                              const QString& worker = QStringLiteral("Lena Brandt")) {
    return entry(id, siteId, date, {worker}, minutes);
}

} // namespace ostrelo::test
