#pragma once

#include "core/reactive/async_value.h"
#include "core/widgets/view_model.h"
#include "features/entries/domain/work_entry.h"
#include "features/sites/domain/site.h"

#include <QtQml/qqmlregistration.h>
#include <qcoro/qcorotask.h>

namespace ostrelo {

// Saves the worked hours of one month, or of a period or span, as CSV where the user
// chooses: of one site (`siteId`) or of one employee (`employeeId`, with `employeeName` for
// shifts not linked to him), in the interface's language. `finished` tells the outcome
// (nothing when the user cancelled).
class HoursExportModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString siteId MEMBER m_siteId NOTIFY settingsChanged)
    Q_PROPERTY(QString employeeId MEMBER m_employeeId NOTIFY settingsChanged)
    Q_PROPERTY(QString employeeName MEMBER m_employeeName NOTIFY settingsChanged)
    // The month; 0 takes the site's month for a site, else the current month less
    // `monthsBack`.
    Q_PROPERTY(int year MEMBER m_year NOTIFY settingsChanged)
    Q_PROPERTY(int month MEMBER m_month NOTIFY settingsChanged)
    Q_PROPERTY(int monthsBack MEMBER m_monthsBack NOTIFY settingsChanged)
    // A period of the period picker (0 this month … 4 all) in place of the month, or -1; a
    // span (ISO dates, both set) wins over both.
    Q_PROPERTY(int period MEMBER m_period NOTIFY settingsChanged)
    Q_PROPERTY(QString spanStart MEMBER m_spanStart NOTIFY settingsChanged)
    Q_PROPERTY(QString spanEnd MEMBER m_spanEnd NOTIFY settingsChanged)
    // Whether the entries and sites are known (and no export is running).
    Q_PROPERTY(bool ready READ ready NOTIFY readyChanged)
public:
    explicit HoursExportModel(QObject* parent = nullptr);
    void attach(Registry& registry) override;

    bool ready() const;
    Q_INVOKABLE void exportCsv();
    // The same as a spreadsheet (.xlsx) with typed cells.
    Q_INVOKABLE void exportXlsx();

signals:
    void settingsChanged();
    void readyChanged();
    void finished(bool ok, const QString& message);

private:
    void exportAs(bool spreadsheet);
    QCoro::Task<void> runExport(QString name, QByteArray bytes);

    Registry* m_registry = nullptr;
    SourceHandle<AsyncValue<QList<WorkEntry>>> m_entries;
    SourceHandle<AsyncValue<QList<Site>>> m_sites;
    QString m_siteId;
    QString m_employeeId;
    QString m_employeeName;
    int m_year = 0;
    int m_month = 0;
    int m_monthsBack = 0;
    int m_period = -1;
    QString m_spanStart;
    QString m_spanEnd;
    bool m_running = false;
};

} // namespace ostrelo
