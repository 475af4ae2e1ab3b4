/*
 * Decides which employees and names match a typed text. Search works on whole employees, while
 * suggestions take two steps: activeEmployeeNames() reduces the list to names, and
 * filterNameSuggestions() narrows those as the user types.
 */
#include "features/employees/domain/employee_search.h"

namespace ostrelo {

bool matchesEmployeeSearch(const Employee& employee, const QString& search) {
    const QString needle = search.trimmed().toLower();
    if (needle.isEmpty())
        return true;
    // Matches anywhere in the text, so "ran" finds "Brandt"; name and address are tested
    // separately, and a search cannot span both.
    return employee.name.toLower().contains(needle) || employee.email.toLower().contains(needle);
}

QStringList activeEmployeeNames(const QList<Employee>& employees) {
    QStringList names;
    for (const Employee& employee : employees)
        if (employee.isActive)
            names << employee.name;
    return names;
}

QStringList filterNameSuggestions(const QStringList& names, const QString& typed) {
    const QString needle = typed.trimmed();
    if (needle.isEmpty())
        return names;
    QStringList matching;
    for (const QString& name : names)
        if (name.contains(needle, Qt::CaseInsensitive))
            matching << name;
    return matching;
}

} // namespace ostrelo
