/*
 * Reads and writes invoices, their kept documents and materials through the hosted service. An
 * invoice is saved by one procedure call that takes it with its positions, and the service's
 * refusals are translated into the repository's own failures. Issuing stores the document's bytes
 * first and then goes through the same save, so it meets the same refusals. The lists are queries
 * that the watch runs for the tables named with them.
 */
#include "features/invoices/data/supabase_invoices_repository.h"

#include "core/data/service/service_error.h"
#include "core/data/service/watch_query.h"
#include "core/data/service/write_aware_client.h"
#include "core/observers/logging.h"
#include "features/invoices/data/invoice_rows.h"
#include "features/invoices/data/material_rows.h"
#include "features/invoices/domain/invoice_issue.h"
#include "features/invoices/domain/invoice_numbering.h"

#include <QRegularExpression>

namespace ostrelo {

namespace {
// The first three are tables; kSaveInvoice is a procedure and kDocuments the storage bucket of the
// kept documents.
const QString kInvoices = QStringLiteral("invoices");
const QString kPositions = QStringLiteral("invoice_positions");
const QString kMaterials = QStringLiteral("materials");
const QString kSaveInvoice = QStringLiteral("save_invoice");
const QString kDocuments = QStringLiteral("invoice-documents");

// Whether the service refused the save because the invoice was issued.
bool issuedRefusal(const ServiceError& error) {
    // P0001 is the code of any exception raised in a database function without a code of its own,
    // so the text has to tell this refusal from others.
    return error.code() == QLatin1String("P0001") &&
           (error.message() + error.hint()).contains(QLatin1String("issued"));
}

// The number the service names as the issued invoice's ("the invoice <number> was issued …"),
// which is the stored one; else the number the save gave.
QString issuedNumber(const ServiceError& error, const QString& given) {
    // From "the invoice RE-7 was issued" this takes "RE-7". The match is greedy, so a number that
    // itself contains " was issued" is still captured whole when the phrase follows it.
    static const QRegularExpression said(QStringLiteral("^the invoice (.*) was issued"));
    const QRegularExpressionMatch match = said.match(error.message());
    return match.hasMatch() ? match.captured(1) : given;
}

// Whether the service refused the save for the number: the unique index of the company's
// invoice numbers.
bool numberTaken(const ServiceError& error) {
    // 23505 is PostgreSQL's code for any unique violation, a repeated id included; only one that
    // mentions the number may lead to a new suggestion.
    return error.code() == QLatin1String("23505") &&
           (error.message() + error.details()).contains(QLatin1String("number"));
}

// The numbers of the invoices other than `except`, whose own number must not count as taken when a
// free one is sought.
QCoro::Task<QStringList> allNumbers(std::shared_ptr<ServiceClient> rest, QString except) {
    QCoro::Task<QJsonArray> selecting =
        rest->selectAll(kInvoices, RestQuery()
                                       .select(QStringLiteral("id,number"))
                                       .order(QStringLiteral("id"), true, std::nullopt));
    const QJsonArray rows = co_await selecting;
    QStringList numbers;
    for (const QJsonValue& row : rows)
        if (row[QLatin1String("id")].toString() != except)
            numbers << row[QLatin1String("number")].toString();
    co_return numbers;
}
} // namespace

SupabaseInvoicesRepository::SupabaseInvoicesRepository(std::shared_ptr<SupabaseClient> client)
    : m_client(std::move(client)) {}

Stream<QList<Invoice>> SupabaseInvoicesRepository::watchAll() {
    // The query holds the client rather than this repository, so a read still running does not
    // depend on the repository's life.
    auto rest = m_client->rest();
    return watchQuery<QList<Invoice>>(
        m_client->realtime(),
        [rest]() -> QCoro::Task<QList<Invoice>> {
            // order() sorts descending unless told otherwise, which puts the newest date first.
            // The ascending id decides between invoices of one date, so they do not change places
            // from one read to the next.
            QCoro::Task<QJsonArray> selecting =
                rest->selectAll(kInvoices, RestQuery()
                                               .select(invoiceSelect())
                                               .order(QStringLiteral("invoice_date"))
                                               .order(QStringLiteral("id"), true, std::nullopt));
            const QJsonArray rows = co_await selecting;
            QList<Invoice> invoices;
            invoices.reserve(rows.size());
            for (const QJsonValue& row : rows)
                invoices.append(invoiceFromRow(row.toObject()));
            co_return invoices;
        },
        {kInvoices, kPositions});
}

QCoro::Task<Invoice> SupabaseInvoicesRepository::save(Invoice invoice) {
    auto rest = m_client->rest();
    // Invoice and positions go in one call, so the procedure can store both or neither.
    const QJsonObject parameters{{QStringLiteral("invoice"), invoiceToRow(invoice)},
                                 {QStringLiteral("positions"), invoicePositionRows(invoice)}};
    // C++ allows no co_await inside a catch block, so the refusal is kept here and the numbers are
    // read after it.
    std::optional<ServiceError> refused;
    try {
        QCoro::Task<QJsonValue> saving = rest->rpc(kSaveInvoice, parameters);
        co_await saving;
    } catch (const ServiceError& error) {
        // The two known refusals are told apart here; every other service error passes on to the
        // caller unchanged.
        if (issuedRefusal(error))
            throw InvoiceLocked(issuedNumber(error, invoice.number));
        if (!numberTaken(error))
            throw;
        refused = error;
    }
    if (refused) {
        // Read only after a refusal, so an ordinary save costs one call. The suggestion reserves
        // nothing: if another save takes that number first, the next attempt is refused again with
        // a newer one.
        QCoro::Task<QStringList> reading = allNumbers(rest, invoice.id);
        const QStringList numbers = co_await reading;
        throw InvoiceNumberTaken(invoice.number.trimmed(),
                                 nextFreeInvoiceNumber(numbers, invoice.number));
    }
    // A procedure call is no write the open lists hear of by themselves.
    refreshOpenLists();
    co_return invoice;
}

// The order matters: the bytes are stored before the row that names them, so a saved row does not
// point to a document still to be uploaded. When the save fails after the upload, a retry with the
// same bytes meets the same path, finds them there and goes on to the save.
QCoro::Task<Invoice> SupabaseInvoicesRepository::issue(Invoice invoice, IssuedFormat format,
                                                       QByteArray bytes, QDateTime at) {
    if (issuedDocument(invoice, format))
        co_return invoice;
    const QString path = issuedDocumentPath(invoice.id, format, bytes);
    StorageClient storage = m_client->storage();
    const QByteArray type = format == IssuedFormat::XRechnung
                                ? QByteArrayLiteral("application/xml")
                                : QByteArrayLiteral("application/pdf");
    // Carries the outcome out of the try block, since the download that follows a failed upload
    // cannot be awaited in the handler.
    bool stored = false;
    try {
        QCoro::Task<void> uploading = storage.upload(kDocuments, path, bytes, type);
        co_await std::move(uploading);
        stored = true;
    } catch (const ServiceError&) {
        // Stored once and never replaced: an earlier attempt may have stored these bytes
        // already (the path names them), which is as good.
    }
    // Whatever the upload failed of, the stored bytes decide: equal ones count as kept, different
    // ones fail the issue before the invoice is touched. An error of the download itself goes to
    // the caller.
    if (!stored) {
        QCoro::Task<QByteArray> reading = storage.download(kDocuments, path);
        const QByteArray there = co_await std::move(reading);
        if (there != bytes)
            throw Failure(QStringLiteral("The document of invoice %1 could not be kept.")
                              .arg(invoice.number));
    }
    // Saved like any other change, so a taken number or a locked invoice ends the issue here with
    // the same failures, and the open lists are refreshed by save().
    const Invoice issued = issuedWith(invoice, IssuedDocument{format, path, at, bytes});
    QCoro::Task<Invoice> saving = save(issued);
    co_await std::move(saving);
    co_return issued;
}

QCoro::Task<QByteArray> SupabaseInvoicesRepository::keptDocument(Invoice invoice,
                                                                 IssuedDocument document) {
    Q_UNUSED(invoice)
    if (!document.bytes.isNull())
        co_return document.bytes;
    // Found by the document's path alone; a failed download reaches the caller as the service's
    // error.
    StorageClient storage = m_client->storage();
    QCoro::Task<QByteArray> reading = storage.download(kDocuments, document.path);
    const QByteArray bytes = co_await std::move(reading);
    co_return bytes;
}

Stream<QList<MaterialItem>> SupabaseInvoicesRepository::watchMaterials() {
    auto rest = m_client->rest();
    return watchQuery<QList<MaterialItem>>(
        m_client->realtime(),
        [rest]() -> QCoro::Task<QList<MaterialItem>> {
            // Descending by name, Z to A, with the id deciding between equal names.
            QCoro::Task<QJsonArray> selecting =
                rest->selectAll(kMaterials, RestQuery()
                                                .select(QStringLiteral("*"))
                                                .order(QStringLiteral("name"))
                                                .order(QStringLiteral("id"), true, std::nullopt));
            const QJsonArray rows = co_await selecting;
            QList<MaterialItem> list;
            list.reserve(rows.size());
            for (const QJsonValue& row : rows)
                list.append(materialFromRow(row.toObject()));
            co_return list;
        },
        {kMaterials});
}

QCoro::Task<void> SupabaseInvoicesRepository::rememberMaterial(QString name, QString unit,
                                                               double unitPrice) {
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty())
        co_return;
    auto rest = m_client->rest();
    // Covers the lookup as well as the insert: if the lookup fails, nothing is inserted, and the
    // caller sees neither error.
    try {
        // The pattern only narrows the rows (its "%" and "_" are escaped, a "*" cannot be);
        // the names themselves are compared here.
        QCoro::Task<QJsonArray> selecting =
            rest->select(kMaterials, RestQuery()
                                         .select(QStringLiteral("id,name"))
                                         .ilike(QStringLiteral("name"), likeCandidates(trimmed)));
        const QJsonArray rows = co_await selecting;
        for (const QJsonValue& row : rows)
            if (sameMaterialName(row[QLatin1String("name")].toString(), trimmed))
                co_return;
        // The id stays empty because materialToRow does not write it; the service makes one.
        const MaterialItem material{QString(), trimmed, unit, unitPrice};
        QCoro::Task<QJsonArray> inserting =
            rest->insert(kMaterials, QJsonArray{materialToRow(material)});
        co_await inserting;
    } catch (const std::exception& error) {
        qCWarning(lcDev) << "invoices: material not remembered" << error.what();
    }
}

} // namespace ostrelo
