#pragma once

// The repositories of each backend the contract tests run against: the local one in memory
// and over a data file, and the remote one over the fake hosted service.
#include "core/data/service/supabase_client.h"
#include "core/data/service/write_aware_client.h"
#include "core/data/store/local_data.h"
#include "core/utils/clock.h"
#include "features/auth/data/local_auth_repository.h"
#include "features/auth/data/supabase_auth_repository.h"
#include "features/columns/data/local_custom_columns_repository.h"
#include "features/columns/data/supabase_custom_columns_repository.h"
#include "features/company/data/local_company_repository.h"
#include "features/company/data/supabase_company_repository.h"
#include "features/customers/data/local_customers_repository.h"
#include "features/customers/data/supabase_customers_repository.h"
#include "features/employees/data/local_employees_repository.h"
#include "features/employees/data/supabase_employees_repository.h"
#include "features/entries/data/entry_rows.h"
#include "features/entries/data/local_entries_repository.h"
#include "features/entries/data/supabase_entries_repository.h"
#include "features/sites/data/local_sites_repository.h"
#include "features/sites/data/supabase_sites_repository.h"
#include "support/fake_service/fake_service.h"
#include "support/fake_service/pg_backend.h"
#include "support/test_support.h"

#include <QTemporaryDir>

namespace ostrelo::contract {

using test::await;

// The repositories of one backend, signed in as the foreman who owns the company.
struct Repositories {
    virtual ~Repositories() = default;
    std::shared_ptr<FixedClock> clock = std::make_shared<FixedClock>(test::pinnedNow());
    std::shared_ptr<AuthRepository> auth;
    std::shared_ptr<SitesRepository> sites;
    std::shared_ptr<EntriesRepository> entries;
    std::shared_ptr<CustomColumnsRepository> columns;
    std::shared_ptr<EmployeesRepository> employees;
    std::shared_ptr<CompanyRepository> company;
    std::shared_ptr<CustomersRepository> customers;
    // Local lists come by display name ascending (lower-cased), the service's descending.
    Qt::SortOrder customerOrder = Qt::AscendingOrder;
    QString foreman = QStringLiteral("vorarbeiter@ostrelo.example");
    QString password;

    // Many entries at once, as if saved one by one (a backend may store them faster).
    virtual void putEntries(const QList<WorkEntry>& entries) {
        for (const WorkEntry& entry : entries)
            await(this->entries->save(entry, false));
    }
};

struct LocalBackend : Repositories {
    LocalBackend() {
        password = QStringLiteral("contract-pass-1");
        auth = std::make_shared<LocalAuthRepository>(clock, password, std::chrono::milliseconds(0));
        sites = std::make_shared<LocalSitesRepository>(*clock);
        entries = std::make_shared<LocalEntriesRepository>(clock);
        columns = std::make_shared<LocalCustomColumnsRepository>();
        employees = std::make_shared<LocalEmployeesRepository>();
        company = std::make_shared<LocalCompanyRepository>();
        customers = std::make_shared<LocalCustomersRepository>();
        await(auth->signIn(foreman, password));
    }
};

// The local backend over a data file, as the application runs it.
struct StoredLocalBackend : Repositories {
    QTemporaryDir dir;
    StoredLocalBackend() {
        password = QStringLiteral("contract-pass-1");
        const LocalData data{LocalStore::open(dir.filePath(QStringLiteral("ostrelo.db"))), true};
        auth = std::make_shared<LocalAuthRepository>(clock, password, std::chrono::milliseconds(0),
                                                     data);
        sites = std::make_shared<LocalSitesRepository>(*clock, data);
        entries = std::make_shared<LocalEntriesRepository>(clock, data);
        columns = std::make_shared<LocalCustomColumnsRepository>(data);
        employees = std::make_shared<LocalEmployeesRepository>(data);
        company = std::make_shared<LocalCompanyRepository>(data);
        customers = std::make_shared<LocalCustomersRepository>(data);
        await(auth->signIn(foreman, password));
    }
    ~StoredLocalBackend() override {
        // The repositories hold the store; they go before the folder does.
        auth.reset();
        sites.reset();
        entries.reset();
        columns.reset();
        employees.reset();
        company.reset();
        customers.reset();
    }
};

// Set by the test program when the fake service runs on the real schema (its migrations on a
// throw-away PostgreSQL cluster); null for its in-memory tables.
inline fake::PgCluster* realSchema = nullptr;

struct RemoteBackend : Repositories {
    fake::FakeService service;
    std::shared_ptr<SupabaseClient> client;

    explicit RemoteBackend(std::chrono::milliseconds timeout = std::chrono::seconds(10)) {
        password = fake::FakeService::demoPassword();
        if (!service.listen())
            throw Failure(QStringLiteral("the fake service cannot listen"));
        if (realSchema)
            service.usePostgres(*realSchema);
        service.seedDemo();
        RealtimeTiming quick;
        quick.reconnect = {std::chrono::milliseconds(50), std::chrono::milliseconds(100)};
        quick.rejoin = quick.reconnect;
        client = std::make_shared<SupabaseClient>(
            ServiceSettings{service.url(), service.publishableKey()},
            std::make_shared<WriteAwareClient>(std::make_shared<NetworkHttpClient>()),
            // Token expiry is reckoned in real time, as the service issues it.
            std::make_shared<MemorySessionStore>(), std::make_shared<SystemClock>(), quick,
            timeout);
        auth = std::make_shared<SupabaseAuthRepository>(client, clock);
        sites = std::make_shared<SupabaseSitesRepository>(client);
        entries = std::make_shared<SupabaseEntriesRepository>(client, clock);
        columns = std::make_shared<SupabaseCustomColumnsRepository>(client);
        employees = std::make_shared<SupabaseEmployeesRepository>(client);
        company = std::make_shared<SupabaseCompanyRepository>(client, std::chrono::milliseconds(5));
        customers = std::make_shared<SupabaseCustomersRepository>(client);
        customerOrder = Qt::DescendingOrder;
        await(auth->signIn(foreman, password));
    }

    // The rows go in as the service's own writes: thousands of saves over HTTP would only
    // make the test slow.
    void putEntries(const QList<WorkEntry>& entries) override {
        for (const WorkEntry& entry : entries) {
            const QJsonValue company = service.row("sites", entry.siteId)->value("company_id");
            QJsonObject row = entryToRow(entry, std::nullopt);
            row.insert("company_id", company);
            service.putRow("entries", row);
            for (const QJsonValue& shift : shiftRows(entry)) {
                QJsonObject shiftRow = shift.toObject();
                shiftRow.insert("company_id", company);
                service.putRow("entry_shifts", shiftRow);
            }
        }
    }
};

} // namespace ostrelo::contract
