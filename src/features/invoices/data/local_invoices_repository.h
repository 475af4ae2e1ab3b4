#pragma once

#include "core/data/in_memory_table.h"
#include "core/data/store/local_data.h"
#include "core/utils/clock.h"
#include "features/invoices/data/invoices_repository.h"

namespace ostrelo {

// Invoices and materials in memory (and in the local store when there is one), starting
// with the demo invoice and materials around the clock's today. Invoices come in the order
// they were first saved; materials by name, compared lower-cased.
class LocalInvoicesRepository final : public InvoicesRepository {
public:
    explicit LocalInvoicesRepository(const Clock& clock, const LocalData& data = {});

    Stream<QList<Invoice>> watchAll() override;
    // One write of the store for the invoice with its positions.
    QCoro::Task<Invoice> save(Invoice invoice) override;
    // The bytes go into the invoice's record (read again from the store when asked for).
    QCoro::Task<Invoice> issue(Invoice invoice, IssuedFormat format, QByteArray bytes,
                               QDateTime at) override;
    QCoro::Task<QByteArray> keptDocument(Invoice invoice, IssuedDocument document) override;
    Stream<QList<MaterialItem>> watchMaterials() override;
    // A new material gets the id "mat-" and the present time in microseconds.
    QCoro::Task<void> rememberMaterial(QString name, QString unit, double unitPrice) override;
    void dispose() override;

private:
    std::optional<Invoice> stored(const QString& id) const;

    std::shared_ptr<LocalStore> m_store;
    InMemoryTable<Invoice> m_invoices;
    InMemoryTable<MaterialItem> m_materials;
};

} // namespace ostrelo
