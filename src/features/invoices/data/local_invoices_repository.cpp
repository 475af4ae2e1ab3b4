/*
 * Keeps invoices and materials in two tables that start with demo rows. An invoice write looks up
 * the stored row, makes its checks against the table and only then replaces the row, so a refused
 * write changes nothing. Kept documents belong to the invoice's row, and their bytes are read back
 * from the store when the row does not hold them.
 */
#include "features/invoices/data/local_invoices_repository.h"

#include "core/observers/logging.h"
#include "features/invoices/data/demo_invoices.h"
#include "features/invoices/data/invoice_rows.h"
#include "features/invoices/data/material_rows.h"
#include "features/invoices/domain/invoice_issue.h"
#include "features/invoices/domain/invoice_numbering.h"

#include <algorithm>

namespace ostrelo {

LocalInvoicesRepository::LocalInvoicesRepository(const Clock& clock, const LocalData& data)
    : m_store(data.store)
    , m_invoices(data.seed(demoInvoices(clock.today())), data.store, invoiceRecords())
    , m_materials(data.seed(demoMaterials()), data.store, materialRecords()) {}

Stream<QList<Invoice>> LocalInvoicesRepository::watchAll() {
    return m_invoices.watch();
}

std::optional<Invoice> LocalInvoicesRepository::stored(const QString& id) const {
    for (const Invoice& row : m_invoices.rows())
        if (row.id == id)
            return row;
    return std::nullopt;
}

// Nothing is awaited between the checks and the write, so no other task of this thread can change
// the table in between.
QCoro::Task<Invoice> LocalInvoicesRepository::save(Invoice invoice) {
    if (const std::optional<Invoice> before = stored(invoice.id)) {
        // Tested before the number, so a forbidden change of an issued invoice is reported as
        // locked even when its new number is taken too.
        if (changesIssuedInvoice(*before, invoice))
            throw InvoiceLocked(before->number);
        // A kept document's bytes stay with the row (the value saved may come without them).
        for (IssuedDocument& document : invoice.issuedDocuments)
            if (document.bytes.isNull())
                if (const auto kept = issuedDocument(*before, document.format))
                    document.bytes = kept->bytes;
    }
    // The invoice's own row is left out below: it may keep its number, and that number does not
    // count as taken when the next free one is sought.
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

QCoro::Task<Invoice> LocalInvoicesRepository::issue(Invoice invoice, IssuedFormat format,
                                                    QByteArray bytes, QDateTime at) {
    // The document is added to the stored row; the invoice given only supplies the id and the
    // number for the message.
    const std::optional<Invoice> before = stored(invoice.id);
    if (!before)
        throw Failure(QStringLiteral("The invoice %1 is not stored.").arg(invoice.number));
    const IssuedDocument document{format, issuedDocumentPath(invoice.id, format, bytes), at, bytes};
    const Invoice issued = issuedWith(*before, document);
    // An invoice that already keeps this format comes back equal, and the table is left unwritten.
    if (issued == *before)
        co_return *before;
    m_invoices.upsert([id = invoice.id](const Invoice& row) { return row.id == id; }, issued);
    co_return issued;
}

QCoro::Task<QByteArray> LocalInvoicesRepository::keptDocument(Invoice invoice,
                                                              IssuedDocument document) {
    // Looks in three places: the document given, the row in memory, then the store. The row's
    // bytes count only when the path matches too, as the format alone could name another document.
    if (!document.bytes.isNull())
        co_return document.bytes;
    if (const std::optional<Invoice> row = stored(invoice.id))
        if (const auto kept = issuedDocument(*row, document.format);
            kept && kept->path == document.path && !kept->bytes.isNull())
            co_return kept->bytes;
    QByteArray bytes;
    if (m_store)
        bytes = LocalStore::readPart(
            {m_store->id(), QStringLiteral("invoices"), invoice.id, document.path});
    // Without a store the bytes are still empty here, which fails like an unreadable part.
    if (bytes.isEmpty())
        throw Failure(
            QStringLiteral("The kept document of invoice %1 cannot be read.").arg(invoice.number));
    co_return bytes;
}

Stream<QList<MaterialItem>> LocalInvoicesRepository::watchMaterials() {
    return m_materials.watch().map([](QList<MaterialItem> materials) {
        // Compares the code units of the lower-cased names, not by locale, so "ä" comes after "z".
        // Names that differ only in case keep the table's order.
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
    // The clock gives milliseconds, so the first try ends in 000: two materials remembered in
    // millisecond 5 would become mat-5000 and mat-5001.
    while (idTaken(QStringLiteral("mat-%1").arg(micros)))
        ++micros;
    // Remembering must not fail its caller, so an error of the insert goes to the log only.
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
