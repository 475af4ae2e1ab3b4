/*
 * Filters the watched employee names by the typed text. New names and new text both end in
 * refresh, which signals only when the filtered list differs from the last one.
 */
#include "features/employees/presentation/worker_name_suggestions.h"

#include "features/employees/data/employees_sources.h"
#include "features/employees/domain/employee_search.h"

namespace ostrelo {

void WorkerNameSuggestions::attach(Registry& registry) {
    m_names = registry.watch(employeeNameSuggestions);
    m_names.onChange([this] { refresh(); });
    refresh();
}

void WorkerNameSuggestions::setText(const QString& text) {
    if (text == m_text)
        return;
    m_text = text;
    emit textChanged();
    refresh();
}

void WorkerNameSuggestions::refresh() {
    // Text may be set before attach; there are no names to filter then.
    const QStringList names = m_names.isValid() ? m_names.value() : QStringList();
    const QStringList suggestions = filterNameSuggestions(names, m_text);
    if (suggestions == m_suggestions)
        return;
    m_suggestions = suggestions;
    emit suggestionsChanged();
}

} // namespace ostrelo
