/*
 * Computes the minutes of a shift and makes changed copies of it.
 */
#include "features/entries/domain/worker_shift.h"

namespace ostrelo {

namespace {
constexpr int minutesPerDay = 24 * 60;
}

int shiftMinutes(int startMinutes, int endMinutes, int breakMinutes) {
    // From 22:00 to 06:00 is 360 + 1440 - 1320 = 480 minutes, and a break of 30 leaves 450.
    const int span = endMinutes > startMinutes ? endMinutes - startMinutes
                                               : endMinutes + minutesPerDay - startMinutes;
    const int worked = span - breakMinutes;
    return worked < 0 ? 0 : worked;
}

WorkerShift WorkerShift::copyWith(const WorkerShiftChanges& changes) const {
    // Starting from a full copy is what preserves employeeId, which the changes cannot name.
    WorkerShift copy = *this;
    copy.id = changes.id.value_or(id);
    copy.workerName = changes.workerName.value_or(workerName);
    copy.startMinutes = changes.startMinutes.value_or(startMinutes);
    copy.endMinutes = changes.endMinutes.value_or(endMinutes);
    copy.breakMinutes = changes.breakMinutes.value_or(breakMinutes);
    copy.note = changes.note.value_or(note);
    return copy;
}

} // namespace ostrelo
