#pragma once

#include "core/print/render_job.h"
#include "core/reactive/async_value.h"
#include "core/utils/clock.h"
#include "core/utils/period.h"
#include "core/widgets/async_status.h"
#include "core/widgets/view_model.h"
#include "features/company/domain/company.h"
#include "features/employees/domain/employee.h"
#include "features/entries/domain/work_entry.h"
#include "features/reports/domain/worked_days.h"
#include "features/sites/domain/site.h"

#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <optional>

namespace ostrelo {

// The hours report of one employee (`routeParams`: employeeId): his shifts in the chosen
// period or span (`workedDays`), the summary over them and printing. While the entries or
// the sites load or fail, `status` says so.
class EmployeeReportViewModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(
        QVariantMap routeParams READ routeParams WRITE setRouteParams NOTIFY routeParamsChanged)
    Q_PROPERTY(AsyncStatus* status READ status CONSTANT)
    // Index into the period picker's order (this month first); choosing one clears the span.
    Q_PROPERTY(int period READ period WRITE setPeriod NOTIFY periodChanged)
    Q_PROPERTY(bool hasSpan READ hasSpan NOTIFY spanChanged)
    // "{start} – {end}" in the short date form, or "Choose dates" without a span.
    Q_PROPERTY(QString spanLabel READ spanLabel NOTIFY spanChanged)
    Q_PROPERTY(QString spanStart READ spanStart NOTIFY spanChanged) // ISO, or empty
    Q_PROPERTY(QString spanEnd READ spanEnd NOTIFY spanChanged)
    // The range the date picker offers: 1 January three years back to 31 December next year.
    Q_PROPERTY(QString firstPickableDate READ firstPickableDate CONSTANT)
    Q_PROPERTY(QString lastPickableDate READ lastPickableDate CONSTANT)

    Q_PROPERTY(bool known READ known NOTIFY reportChanged)
    Q_PROPERTY(QString title READ title NOTIFY reportChanged)
    Q_PROPERTY(QVariantList rows READ rows NOTIFY reportChanged)
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY reportChanged)
    Q_PROPERTY(QString daysLabel READ daysLabel NOTIFY reportChanged)
    Q_PROPERTY(QString sitesLabel READ sitesLabel NOTIFY reportChanged)
    Q_PROPERTY(QString averageLabel READ averageLabel NOTIFY reportChanged)
    Q_PROPERTY(QString breakLabel READ breakLabel NOTIFY reportChanged)
    Q_PROPERTY(QString totalLabel READ totalLabel NOTIFY reportChanged)
    // [{name, duration}] per site, in the order each first occurs.
    Q_PROPERTY(QVariantList siteTotals READ siteTotals NOTIFY reportChanged)
    Q_PROPERTY(bool canPrint READ canPrint NOTIFY reportChanged)

public:
    explicit EmployeeReportViewModel(QObject* parent = nullptr);
    ~EmployeeReportViewModel() override;
    void attach(Registry& registry) override;

    QVariantMap routeParams() const { return m_routeParams; }
    void setRouteParams(const QVariantMap& params);
    AsyncStatus* status() { return &m_status; }
    int period() const { return int(m_period); }
    void setPeriod(int period);
    bool hasSpan() const { return m_span.has_value(); }
    QString spanLabel() const;
    QString spanStart() const;
    QString spanEnd() const;
    QString firstPickableDate() const;
    QString lastPickableDate() const;

    bool known() const { return m_employee.has_value(); }
    QString title() const;
    QVariantList rows() const { return m_rowItems; }
    bool isEmpty() const { return m_rows.isEmpty(); }
    QString daysLabel() const;
    QString sitesLabel() const;
    QString averageLabel() const;
    QString breakLabel() const;
    QString totalLabel() const;
    QVariantList siteTotals() const;
    bool canPrint() const;

    // Sets the custom span (ISO dates, both included; swapped when given the wrong way round).
    Q_INVOKABLE void setSpan(const QString& isoStart, const QString& isoEnd);
    Q_INVOKABLE void clearSpan();
    // Prints the report through the print service; null when nothing is printed.
    Q_INVOKABLE ostrelo::RenderJob* print();

signals:
    void routeParamsChanged();
    void periodChanged();
    void spanChanged();
    void reportChanged();

private:
    void refresh();
    QDate today() const;
    QString periodText() const;

    struct Handles;
    std::unique_ptr<Handles> m_handles;
    Registry* m_registry = nullptr;
    std::shared_ptr<const Clock> m_clock;
    AsyncStatus m_status;
    QVariantMap m_routeParams;
    QString m_employeeId;
    Period m_period = Period::ThisMonth;
    std::optional<DateSpan> m_span;
    std::optional<Employee> m_employee;
    QList<WorkedDay> m_rows;
    WorkedSummary m_summary;
    QVariantList m_rowItems;
};

} // namespace ostrelo
