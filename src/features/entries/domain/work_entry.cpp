/*
 * Derives totals, changed copies, duplicates and Qt variant views from a work entry. None of these
 * methods alters the entry itself, so a change means taking a copy and passing that on.
 */
#include "features/entries/domain/work_entry.h"

#include "core/data/ids.h"

namespace ostrelo {

int WorkEntry::totalMinutes() const {
    int total = 0;
    for (const WorkerShift& shift : shifts)
        total += shift.minutes();
    return total;
}

WorkEntry WorkEntry::copyWith(const WorkEntryChanges& changes) const {
    WorkEntry copy = *this;
    copy.siteId = changes.siteId.value_or(siteId);
    copy.date = changes.date.value_or(date);
    copy.shifts = changes.shifts.value_or(shifts);
    copy.photos = changes.photos.value_or(photos);
    copy.description = changes.description.value_or(description);
    copy.customValues = changes.customValues.value_or(customValues);
    // The field is itself optional, so an empty change keeps the old time and cannot clear it.
    if (changes.updatedAt)
        copy.updatedAt = changes.updatedAt;
    return copy;
}

WorkEntry WorkEntry::duplicateFor(QDate day, QString authorName) const {
    // Starts from an empty entry, not a copy, so photos and updatedAt stay unset.
    WorkEntry copy;
    copy.id = newId();
    copy.siteId = siteId;
    copy.date = day;
    copy.shifts.reserve(shifts.size());
    // The note is given as an empty string and not left out, which would keep the old one. The
    // employee link is carried over.
    for (const WorkerShift& shift : shifts)
        copy.shifts.append(shift.copyWith({.id = newId(), .note = QString()}));
    copy.description = description;
    copy.customValues = customValues;
    copy.createdByName = std::move(authorName);
    return copy;
}

QVariantList WorkEntry::shiftList() const {
    QVariantList list;
    list.reserve(shifts.size());
    for (const WorkerShift& shift : shifts)
        list.append(QVariant::fromValue(shift));
    return list;
}

QVariantMap WorkEntry::customValueMap() const {
    QVariantMap map;
    for (auto it = customValues.cbegin(); it != customValues.cend(); ++it)
        map.insert(it.key(), it.value());
    return map;
}

} // namespace ostrelo
