#pragma once

#include "core/data/service/supabase_client.h"
#include "features/calendar/data/calendar_repository.h"

namespace ostrelo {

// Appointments in the hosted service's `appointments` table, read with the linked site's
// and customer's names (so a list refetches when sites or customers change too).
class SupabaseCalendarRepository final : public CalendarRepository {
public:
    explicit SupabaseCalendarRepository(std::shared_ptr<SupabaseClient> client);

    // Newest day first.
    Stream<QList<Appointment>> watchAll() override;
    QCoro::Task<Appointment> save(Appointment appointment) override;
    QCoro::Task<void> remove(QString id) override;
    void dispose() override {}

private:
    std::shared_ptr<SupabaseClient> m_client;
};

} // namespace ostrelo
