#pragma once

#include "core/widgets/view_model.h"

#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace ostrelo {

// The names offered under a worker name field for the typed text: every active employee's
// name while nothing is typed, otherwise those containing the text ignoring case.
class WorkerNameSuggestions : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QStringList suggestions READ suggestions NOTIFY suggestionsChanged)
public:
    explicit WorkerNameSuggestions(QObject* parent = nullptr)
        : ViewModel(parent) {}
    void attach(Registry& registry) override;

    QString text() const { return m_text; }
    void setText(const QString& text);
    QStringList suggestions() const { return m_suggestions; }

signals:
    void textChanged();
    void suggestionsChanged();

private:
    void refresh();

    SourceHandle<QStringList> m_names;
    QString m_text;
    QStringList m_suggestions;
};

} // namespace ostrelo
