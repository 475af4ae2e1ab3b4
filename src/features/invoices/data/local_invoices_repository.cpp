#include "features/invoices/data/local_invoices_repository.h"

#include "core/observers/logging.h"
#include "features/invoices/data/demo_invoices.h"
#include "features/invoices/data/invoice_rows.h"
#include "features/invoices/data/material_rows.h"
#include "features/invoices/domain/invoice_numbering.h"

#include <algorithm>

namespace ostrelo {

LocalInvoicesRepository::LocalInvoicesRepository(const Clock& clock, const LocalData& data)
    : m_invoices(data.seed(demoInvoices(clock.today())), data.store, invoiceRecords())
    , m_materials(data.seed(demoMaterials()), data.store, materialRecords()) {}

Stream<QList<Invoice>> LocalInvoicesRepository::watchAll() {
    return m_invoices.watch();
}

QCoro::Task<Invoice> LocalInvoicesRepository::save(Invoice invoice) {
    QStringList others;
    bool taken = false;
    for (const Invoice& stored : m_invoices.rows()) {
        if (stored.id == invoice.id)
            continue;
        others << stored.number;
        taken = taken || sameInvoiceNumber(stored.number, invoice.number);
    }
    if (taken)
        throw InvoiceNumberTaken(invoice.number.trimmed(),
                                 nextFreeInvoiceNumber(others, invoice.number));
    m_invoices.upsert([id = invoice.id](const Invoice& row) { return row.id == id; }, invoice);
    co_return invoice;
}

Stream<QList<MaterialItem>> LocalInvoicesRepository::watchMaterials() {
    return m_materials.watch().map([](QList<MaterialItem> materials) {
        std::stable_sort(
            materials.begin(), materials.end(), [](const MaterialItem& a, const MaterialItem& b) {
                return QString::compare(a.name.toLower(), b.name.toLower(), Qt::CaseSensitive) < 0;
            });
        return materials;
    });
}

QCoro::Task<void> LocalInvoicesRepository::rememberMaterial(QString name, QString unit,
                                                            double unitPrice) {
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty())
        co_return;
    const QList<MaterialItem> known = m_materials.rows();
    if (std::any_of(known.cbegin(), known.cend(), [&](const MaterialItem& material) {
            return sameMaterialName(material.name, trimmed);
        }))
        co_return;
    // Two materials remembered within one microsecond still get ids of their own.
    qint64 micros = QDateTime::currentMSecsSinceEpoch() * 1000;
    const auto idTaken = [&known](const QString& id) {
        return std::any_of(known.cbegin(), known.cend(),
                           [&](const MaterialItem& material) { return material.id == id; });
    };
    while (idTaken(QStringLiteral("mat-%1").arg(micros)))
        ++micros;
    try {
        m_materials.insert(
            MaterialItem{QStringLiteral("mat-%1").arg(micros), trimmed, unit, unitPrice});
    } catch (const std::exception& error) {
        qCWarning(lcDev) << "material not remembered" << error.what();
    }
}

void LocalInvoicesRepository::dispose() {
    m_invoices.dispose();
    m_materials.dispose();
}

} // namespace ostrelo
