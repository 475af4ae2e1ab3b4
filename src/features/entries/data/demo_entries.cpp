/*
 * Builds two fixed sample entries dated relative to the given day, with worker names looked up
 * from the demo employees so that names and ids agree.
 */
#include "features/entries/data/demo_entries.h"

#include "features/employees/data/demo_employees.h"

namespace ostrelo {

namespace {

// An id that is not among the demo employees gives an empty name.
QString nameOf(const QString& employeeId) {
    for (const Employee& employee : demoEmployees())
        if (employee.id == employeeId)
            return employee.name;
    return QString();
}

// start and end are minutes since midnight: 16 * 60 + 30 is 990, which is 16:30. The first shift
// below runs from 420 to 990, so 570 minutes including its pause of 45.
WorkerShift demoShift(const QString& id, const QString& employeeId, int start, int end, int pause,
                      const QString& note) {
    return WorkerShift{id, nameOf(employeeId), employeeId, start, end, pause, note};
}

} // namespace

QList<WorkEntry> demoEntries(QDate today) {
    WorkEntry first;
    first.id = QStringLiteral("entry-1");
    first.siteId = QStringLiteral("site-1");
    // Early in a month this falls into the previous month, as does the second entry's date during
    // the first three days.
    first.date = today.addDays(-1);
    first.shifts = {
        demoShift(QStringLiteral("shift-1"), demo::workerEmployeeId, 7 * 60, 16 * 60 + 30, 45,
                  QStringLiteral("Fenster abgeklebt")),
        demoShift(QStringLiteral("shift-2"), demo::secondEmployeeId, 8 * 60, 17 * 60, 30,
                  QStringLiteral("Material geholt")),
    };
    first.description = QStringLiteral("Wände im Erdgeschoss grundiert und zweimal gestrichen");
    first.createdByName = nameOf(demo::workerEmployeeId);

    WorkEntry second;
    second.id = QStringLiteral("entry-2");
    second.siteId = QStringLiteral("site-2");
    second.date = today.addDays(-3);
    second.shifts = {
        demoShift(QStringLiteral("shift-3"), demo::thirdEmployeeId, 9 * 60, 15 * 60, 30,
                  QStringLiteral("Estrich geprüft")),
    };
    second.description = QStringLiteral("Trockenbauwände im Obergeschoss gestellt");
    second.createdByName = QStringLiteral("Administrator");
    return {first, second};
}

} // namespace ostrelo
