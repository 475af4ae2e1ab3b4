#pragma once

#include "core/domain/attachment.h"
#include "features/entries/domain/worker_shift.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QMetaType>
#include <QVariantList>
#include <QVariantMap>

namespace ostrelo {

// What `WorkEntry::copyWith` replaces; fields left empty stay as they are. The id and the
// author never change.
struct WorkEntryChanges {
    std::optional<QString> siteId;
    std::optional<QDate> date;
    std::optional<QList<WorkerShift>> shifts;
    std::optional<QList<Attachment>> photos;
    std::optional<QString> description;
    std::optional<QMap<QString, QString>> customValues;
    std::optional<QDateTime> updatedAt;
};

// One day's record of the site log: on one site and one day, who worked from when to when,
// what was done, photos and the values of the company's own columns.
struct WorkEntry {
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    Q_PROPERTY(QString siteId MEMBER siteId CONSTANT)
    Q_PROPERTY(QDate date MEMBER date CONSTANT)
    Q_PROPERTY(QVariantList shifts READ shiftList CONSTANT)
    Q_PROPERTY(int photoCount READ photoCount CONSTANT)
    Q_PROPERTY(QString description MEMBER description CONSTANT)
    Q_PROPERTY(QVariantMap customValues READ customValueMap CONSTANT)
    Q_PROPERTY(QString createdByName MEMBER createdByName CONSTANT)
    Q_PROPERTY(int totalMinutes READ totalMinutes CONSTANT)

public:
    QString id;
    QString siteId; // empty only in an unsaved draft without a site
    QDate date;
    QList<WorkerShift> shifts; // in display order
    QList<Attachment> photos;  // in display order
    QString description;
    QMap<QString, QString> customValues; // column id → value; no key when no value
    QString createdByName;
    std::optional<QDateTime> updatedAt; // when last stored; carried along, never shown

    // The minutes of all shifts together (0 without shifts); never rounded.
    int totalMinutes() const;

    WorkEntry copyWith(const WorkEntryChanges& changes) const;

    // The same work on another day, by `authorName`: a new id, the same site, description and
    // custom values, every shift copied with a new id and without its note, no photos, never
    // stored yet.
    WorkEntry duplicateFor(QDate day, QString authorName) const;

    QVariantList shiftList() const;
    QVariantMap customValueMap() const;
    int photoCount() const { return int(photos.size()); }

    friend bool operator==(const WorkEntry&, const WorkEntry&) = default;
};

} // namespace ostrelo

Q_DECLARE_METATYPE(ostrelo::WorkEntry)
