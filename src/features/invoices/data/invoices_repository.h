#pragma once

#include "core/reactive/error_info.h"
#include "core/reactive/stream.h"
#include "features/invoices/domain/invoice.h"
#include "features/invoices/domain/material_item.h"

#include <qcoro/qcorotask.h>

namespace ostrelo {

// A save that met an invoice number another invoice of the company already has. Nothing was
// stored; `suggestion` is the next free number, for the screen to offer.
class InvoiceNumberTaken : public Failure {
public:
    InvoiceNumberTaken(QString number, QString suggestion);
    const QString& number() const { return m_number; }
    const QString& suggestion() const { return m_suggestion; }

private:
    QString m_number;
    QString m_suggestion;
};

// A save that would change what an issued invoice keeps: its content, positions or documents
// (see changesIssuedInvoice). Nothing was stored; the message says to cancel it instead.
class InvoiceLocked : public Failure {
public:
    explicit InvoiceLocked(const QString& number);
};

// The company's invoices and remembered materials. Invoices are never deleted: an invoice is
// withdrawn by the status "cancelled".
class InvoicesRepository {
public:
    virtual ~InvoicesRepository() = default;

    // Every invoice, at once and again after every change.
    virtual Stream<QList<Invoice>> watchAll() = 0;
    // Inserts or replaces the invoice with the same id together with its positions, whole or
    // not at all; completes with the invoice as given. Fails with InvoiceNumberTaken when
    // another invoice has the same (trimmed, non-empty) number, with InvoiceLocked when the
    // stored invoice is issued and the save changes more than its status, payment date or note.
    virtual QCoro::Task<Invoice> save(Invoice invoice) = 0;
    // Keeps `bytes`, the invoice's document in `format` as it leaves the company now, with
    // the stored invoice and marks it issued (issuedWith). When the invoice already keeps a
    // document of that format nothing changes. Completes with the invoice as now stored; fails
    // when the invoice is not stored.
    virtual QCoro::Task<Invoice> issue(Invoice invoice, IssuedFormat format, QByteArray bytes,
                                       QDateTime at) = 0;
    // The bytes of a document the invoice keeps, exactly as they left.
    virtual QCoro::Task<QByteArray> keptDocument(Invoice invoice, IssuedDocument document) = 0;
    // Every remembered material.
    virtual Stream<QList<MaterialItem>> watchMaterials() = 0;
    // Remembers a material unless one of the same name (trimmed, ignoring case) exists or the
    // name is empty. Never fails.
    virtual QCoro::Task<void> rememberMaterial(QString name, QString unit, double unitPrice) = 0;
    virtual void dispose() = 0;
};

} // namespace ostrelo
