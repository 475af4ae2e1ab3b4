#pragma once

#include <QMetaType>
#include <QObject>
#include <QString>
#include <optional>

namespace ostrelo {

// Minutes worked in one shift: a shift whose end is not after its start runs past midnight
// (equal times count as 24 hours); the break is subtracted and a negative result counts as 0.
int shiftMinutes(int startMinutes, int endMinutes, int breakMinutes);

// What `WorkerShift::copyWith` replaces; fields left empty stay as they are.
struct WorkerShiftChanges {
    std::optional<QString> id;
    std::optional<QString> workerName;
    std::optional<int> startMinutes;
    std::optional<int> endMinutes;
    std::optional<int> breakMinutes;
    std::optional<QString> note;
};

// One worker's time on one work entry; times are minutes after midnight.
struct WorkerShift {
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    Q_PROPERTY(QString workerName MEMBER workerName CONSTANT)
    Q_PROPERTY(QString employeeId READ employeeIdText CONSTANT)
    Q_PROPERTY(int startMinutes MEMBER startMinutes CONSTANT)
    Q_PROPERTY(int endMinutes MEMBER endMinutes CONSTANT)
    Q_PROPERTY(int breakMinutes MEMBER breakMinutes CONSTANT)
    Q_PROPERTY(QString note MEMBER note CONSTANT)
    Q_PROPERTY(int minutes READ minutes CONSTANT)

public:
    QString id;
    QString workerName; // trimmed
    // The linked employee; only demo shifts and rows read from the service carry one, and it
    // is kept through every edit and duplicate.
    std::optional<QString> employeeId;
    int startMinutes = 0;
    int endMinutes = 0;
    int breakMinutes = 0;
    QString note; // empty when none

    int minutes() const { return shiftMinutes(startMinutes, endMinutes, breakMinutes); }
    QString employeeIdText() const { return employeeId.value_or(QString()); }

    // Any field but the employee link.
    WorkerShift copyWith(const WorkerShiftChanges& changes) const;

    friend bool operator==(const WorkerShift&, const WorkerShift&) = default;
};

} // namespace ostrelo

Q_DECLARE_METATYPE(ostrelo::WorkerShift)
