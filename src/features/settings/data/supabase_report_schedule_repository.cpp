/*
 * Reads and writes the company's schedule row in the service. Both calls first look up the
 * company's id, because the row is found and stored by it. load then probes for the weekly columns
 * before reading the row, and its answer is what a caller needs to pass the right `weekly` to
 * save. Failures other than the probe's reach whoever awaits the task.
 */
#include "features/settings/data/supabase_report_schedule_repository.h"

#include "core/reactive/error_info.h"
#include "features/settings/data/report_schedule_rows.h"

namespace ostrelo {

namespace {

const QString kTable = QStringLiteral("report_schedules");

// The id of the signed-in user's company: the one `companies` row the service shows him.
QCoro::Task<QString> companyIdOf(std::shared_ptr<ServiceClient> rest) {
    QCoro::Task<QJsonObject> reading =
        rest->single(QStringLiteral("companies"), RestQuery().select(QStringLiteral("id")));
    const QJsonObject row = co_await reading;
    const QString id = row.value(QLatin1String("id")).toString();
    // A missing id, or one that is not a string, also reads as empty; stopping here keeps an empty
    // `company_id` out of the queries and the written row.
    if (id.isEmpty())
        throw Failure(QStringLiteral("companies: the row has no id"));
    co_return id;
}

} // namespace

SupabaseReportScheduleRepository::SupabaseReportScheduleRepository(
    std::shared_ptr<SupabaseClient> client)
    : m_client(std::move(client)) {}

QCoro::Task<StoredReportSchedule> SupabaseReportScheduleRepository::load() {
    // Held in a local so the client lives through the awaits; the later steps use no member of the
    // repository.
    const std::shared_ptr<ServiceClient> rest = m_client->rest();
    QCoro::Task<QString> identifying = companyIdOf(rest);
    const QString companyId = co_await identifying;

    StoredReportSchedule stored;
    try {
        // Only whether this select throws matters, not what it returns. It has its own try so that
        // a failed probe still lets the schedule be read, just without the weekly settings.
        QCoro::Task<QJsonArray> probing =
            rest->select(kTable, RestQuery().select(QStringLiteral("weekly_enabled")).limit(1));
        co_await probing;
        stored.weeklySupported = true;
    } catch (...) {
        stored.weeklySupported = false;
    }

    QCoro::Task<std::optional<QJsonObject>> reading =
        rest->maybeSingle(kTable, RestQuery()
                                      .select(QStringLiteral("*"))
                                      .eq(QStringLiteral("company_id"), companyId)
                                      .limit(1));
    const std::optional<QJsonObject> row = co_await reading;
    if (row)
        stored.schedule = reportScheduleFromRow(*row, stored.weeklySupported);
    co_return stored;
}

QCoro::Task<void> SupabaseReportScheduleRepository::save(ReportSchedule schedule, QString language,
                                                         bool weekly) {
    const std::shared_ptr<ServiceClient> rest = m_client->rest();
    QCoro::Task<QString> identifying = companyIdOf(rest);
    const QString companyId = co_await identifying;
    // Without `weekly` the row has no weekly keys, so the write does not name columns an older
    // schema lacks. The company and the language are added here because the shared conversion
    // leaves them out.
    QJsonObject row = reportScheduleToRow(schedule, weekly);
    row.insert(QStringLiteral("company_id"), companyId);
    row.insert(QStringLiteral("language"), language);
    // Upserting lets the same call serve the first save and later ones, as the table holds one row
    // per company.
    QCoro::Task<QJsonArray> writing =
        rest->insert(kTable, QJsonArray{row}, WriteOptions::upserting());
    co_await writing;
}

} // namespace ostrelo
