#pragma once

// The offer and invoice repositories of each backend the document contract tests run
// against: the local one in memory and over a data file, and the remote one over the fake
// hosted service (in memory, or on the real schema).
#include "core/data/store/local_data.h"
#include "features/invoices/data/local_invoices_repository.h"
#include "features/invoices/data/supabase_invoices_repository.h"
#include "features/offers/data/local_offers_repository.h"
#include "features/offers/data/supabase_offers_repository.h"
#include "features/remote/contract_backends.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

namespace ostrelo::contract {

struct DocumentBackend {
    virtual ~DocumentBackend() = default;
    std::shared_ptr<FixedClock> clock = std::make_shared<FixedClock>(test::pinnedNow());
    std::shared_ptr<InvoicesRepository> invoices;
    std::shared_ptr<OffersRepository> offers;
    std::shared_ptr<ServiceClient> mail; // null: the local backend sends no mail
    // A customer the documents may name (the remote service checks the reference).
    QString customerId = fake::FakeService::demoCustomerId();
    // Materials come by name ascending locally, descending from the service.
    Qt::SortOrder materialOrder = Qt::AscendingOrder;

    virtual fake::FakeService* service() { return nullptr; }
    // The next write of `kind` rows ("invoices", "offers") fails inside its one transaction;
    // false when the backend has no such place to fail.
    virtual bool failNextStoreWrite(const QString& /*kind*/) { return false; }
    // The same repositories over the same data as a new start of the application would see.
    virtual void reopen() {}
};

struct MemoryDocuments : DocumentBackend {
    MemoryDocuments() {
        const LocalData none{nullptr, false};
        invoices = std::make_shared<LocalInvoicesRepository>(*clock, none);
        offers = std::make_shared<LocalOffersRepository>(*clock, none);
    }
};

struct StoredDocuments : DocumentBackend {
    QTemporaryDir dir;
    std::shared_ptr<LocalStore> store;

    StoredDocuments() { reopen(); }
    ~StoredDocuments() override {
        invoices.reset();
        offers.reset();
        store.reset();
    }
    void reopen() override {
        invoices.reset();
        offers.reset();
        store.reset();
        store = LocalStore::open(dir.filePath(QStringLiteral("ostrelo.db")));
        const LocalData data{store, false};
        invoices = std::make_shared<LocalInvoicesRepository>(*clock, data);
        offers = std::make_shared<LocalOffersRepository>(*clock, data);
    }
    bool failNextStoreWrite(const QString& kind) override {
        // A trigger on the store's own connection aborts the transaction of the next write of
        // that kind, as a full disk would.
        QSqlQuery query(QSqlDatabase::database(store->connectionName()));
        return query.exec(QStringLiteral("CREATE TEMP TRIGGER fail_once BEFORE INSERT ON records "
                                         "WHEN NEW.kind = '%1' BEGIN "
                                         "SELECT RAISE(ABORT, 'disk full'); END")
                              .arg(kind));
    }
};

struct RemoteDocuments : DocumentBackend {
    RemoteBackend remote;
    RemoteDocuments() {
        invoices = std::make_shared<SupabaseInvoicesRepository>(remote.client);
        offers = std::make_shared<SupabaseOffersRepository>(remote.client, clock);
        mail = remote.client->rest();
        materialOrder = Qt::DescendingOrder;
    }
    fake::FakeService* service() override { return &remote.service; }
};

} // namespace ostrelo::contract
