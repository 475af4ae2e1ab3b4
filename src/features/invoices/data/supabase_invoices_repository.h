#pragma once

#include "core/data/service/supabase_client.h"
#include "features/invoices/data/invoices_repository.h"

namespace ostrelo {

// Invoices in the hosted service's `invoices` and `invoice_positions` tables, materials in
// `materials`. An invoice is saved with its positions in one transaction of the service (the
// procedure `save_invoice`); every list is read whole, page by page.
class SupabaseInvoicesRepository final : public InvoicesRepository {
public:
    explicit SupabaseInvoicesRepository(std::shared_ptr<SupabaseClient> client);

    // Newest invoice date first.
    Stream<QList<Invoice>> watchAll() override;
    QCoro::Task<Invoice> save(Invoice invoice) override;
    // The bytes go into the bucket `invoice-documents` under the document's path, stored once,
    // before the invoice's row says it is issued.
    QCoro::Task<Invoice> issue(Invoice invoice, IssuedFormat format, QByteArray bytes,
                               QDateTime at) override;
    QCoro::Task<QByteArray> keptDocument(Invoice invoice, IssuedDocument document) override;
    // By name, descending.
    Stream<QList<MaterialItem>> watchMaterials() override;
    // The name is compared literally (its "%" and "_" are no wildcards), ignoring case.
    QCoro::Task<void> rememberMaterial(QString name, QString unit, double unitPrice) override;
    void dispose() override {}

private:
    std::shared_ptr<SupabaseClient> m_client;
};

} // namespace ostrelo
