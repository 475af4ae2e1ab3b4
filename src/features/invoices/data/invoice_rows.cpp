/*
 * Translates invoices between the domain type, the service's JSON rows and the records of the
 * local store. Reading goes through small helpers that replace missing or mistyped values by
 * defaults, so an incomplete row still gives an invoice. Writing builds the invoice's own columns
 * and its position rows separately. The store codec joins both into one row in the shape the
 * service's select returns, so the same reader serves both sources. The bytes of issued documents
 * never enter the JSON; they travel as blobs keyed by path.
 */
#include "features/invoices/data/invoice_rows.h"

#include "core/data/row_reading.h"
#include "features/invoices/domain/invoice_issue.h"

#include <QJsonArray>
#include <algorithm>
#include <cmath>

namespace ostrelo {

namespace {

// A missing key, null or a number gives an empty text; numbers are not converted.
QString textOf(const QJsonObject& row, const char* key) {
    const QJsonValue value = row.value(QLatin1String(key));
    return value.isString() ? value.toString() : QString();
}

// A JSON number, or a text that reads as a decimal number; else the default.
double numberOf(const QJsonObject& row, const char* key, double fallback) {
    const QJsonValue value = row.value(QLatin1String(key));
    if (value.isDouble())
        return value.toDouble();
    if (value.isString()) {
        bool ok = false;
        const double parsed = value.toString().trimmed().toDouble(&ok);
        if (ok)
            return parsed;
    }
    return fallback;
}

// An invalid date is written as null, just like an absent one, so no empty text reaches a date
// column.
QJsonValue optionalDate(const std::optional<QDate>& date) {
    return date && date->isValid() ? QJsonValue(row::dateToWire(*date))
                                   : QJsonValue(QJsonValue::Null);
}

// Times are written in UTC with milliseconds: 10:30 at UTC+2 becomes "…T08:30:00.000Z".
QJsonValue optionalTime(const std::optional<QDateTime>& time) {
    return time && time->isValid() ? QJsonValue(time->toUTC().toString(Qt::ISODateWithMs))
                                   : QJsonValue(QJsonValue::Null);
}

std::optional<QDateTime> timeOf(const QJsonValue& value) {
    if (!value.isString())
        return std::nullopt;
    const QDateTime time = QDateTime::fromString(value.toString(), Qt::ISODateWithMs);
    return time.isValid() ? std::optional<QDateTime>(time) : std::nullopt;
}

// Writes only what describes the documents. Their bytes are left out here and added as blobs by
// the store codec.
QJsonArray issuedDocumentRows(const QList<IssuedDocument>& documents) {
    QJsonArray rows;
    for (const IssuedDocument& document : documents)
        rows.append(QJsonObject{{QStringLiteral("format"), toName(document.format)},
                                {QStringLiteral("path"), document.path},
                                {QStringLiteral("issued_at"), optionalTime(document.issuedAt)}});
    return rows;
}

// The kept documents; an entry of an unknown format or without a path is not one of ours.
QList<IssuedDocument> issuedDocumentsOf(const QJsonValue& value) {
    // A value that is missing or no array gives an empty array, and so an empty list.
    QList<IssuedDocument> documents;
    for (const QJsonValue& entry : value.toArray()) {
        const QJsonObject row = entry.toObject();
        const std::optional<IssuedFormat> format =
            issuedFormatFromName(row.value(QLatin1String("format")).toString());
        const QString path = row.value(QLatin1String("path")).toString();
        if (!format || path.isEmpty())
            continue;
        // An unreadable time does not drop the document; it is kept with an invalid QDateTime. The
        // bytes stay empty until someone fills them by path.
        documents.append(IssuedDocument{
            *format, path, timeOf(row.value(QLatin1String("issued_at"))).value_or(QDateTime()),
            QByteArray()});
    }
    return documents;
}

} // namespace

InvoicePosition invoicePositionFromRow(const QJsonObject& row) {
    InvoicePosition position;
    const QJsonValue id = row.value(QLatin1String("id"));
    // Ids may be texts or whole numbers: 42 becomes "42". Anything else leaves the id empty.
    position.id = id.isString()   ? id.toString()
                  : id.isDouble() ? QString::number(id.toInteger())
                                  : QString();
    position.description = textOf(row, "description");
    // Without a value the position counts as one piece at price 0 with 20 % VAT and no discount.
    position.quantity = numberOf(row, "quantity", 1);
    const QJsonValue unit = row.value(QLatin1String("unit"));
    // Only a missing or non-text unit becomes "Stk"; a unit stored as an empty text stays empty.
    position.unit = unit.isString() ? unit.toString() : QStringLiteral("Stk");
    position.unitPrice = numberOf(row, "unit_price", 0);
    position.vatRate = numberOf(row, "vat_rate", 20);
    position.discountPercent = numberOf(row, "discount_percent", 0);
    return position;
}

// The parent's id and the place in the list are not part of a position, so the caller supplies
// them.
QJsonObject invoicePositionToRow(const InvoicePosition& position, const QString& invoiceId,
                                 int index) {
    return QJsonObject{
        {QStringLiteral("id"), position.id},
        {QStringLiteral("invoice_id"), invoiceId},
        {QStringLiteral("position"), index},
        {QStringLiteral("description"), position.description},
        {QStringLiteral("quantity"), position.quantity},
        {QStringLiteral("unit"), position.unit},
        {QStringLiteral("unit_price"), position.unitPrice},
        {QStringLiteral("vat_rate"), position.vatRate},
        {QStringLiteral("discount_percent"), position.discountPercent},
    };
}

Invoice invoiceFromRow(const QJsonObject& row) {
    Invoice invoice;
    const QJsonValue id = row.value(QLatin1String("id"));
    invoice.id = id.isString() ? id.toString() : QString::number(id.toInteger());
    invoice.number = textOf(row, "number");
    const QJsonValue customerId = row.value(QLatin1String("customer_id"));
    // Without a text here customerId stays unset, which invoiceToRow() writes back as null.
    if (customerId.isString())
        invoice.customerId = customerId.toString();
    // If the customer is not embedded, each step yields an empty value and the name ends up empty.
    invoice.customerName = row.value(QLatin1String("customers"))
                               .toObject()
                               .value(QLatin1String("display_name"))
                               .toString();
    invoice.status = invoiceStatusFromName(textOf(row, "status"));
    // The invoice date is not optional in the domain type, so an unreadable one becomes an invalid
    // QDate. The due date can stay unset instead.
    invoice.date = row::dateFromWire(row.value(QLatin1String("invoice_date"))).value_or(QDate());
    invoice.dueDate = row::dateFromWire(row.value(QLatin1String("due_date")));
    invoice.isSmallBusiness = row.value(QLatin1String("is_small_business")).toBool(false);
    invoice.headerText = textOf(row, "header_text");
    invoice.footerText = textOf(row, "footer_text");
    invoice.note = textOf(row, "note");
    invoice.createdByName = textOf(row, "created_by_name");
    invoice.reference = textOf(row, "reference");
    invoice.serviceFrom = row::dateFromWire(row.value(QLatin1String("service_from")));
    invoice.serviceTo = row::dateFromWire(row.value(QLatin1String("service_to")));
    const double days = numberOf(row, "payment_days", 14);
    // Converting a double outside int's range is undefined, so the value is checked before the
    // cast. 30.9 becomes 30, while 1e9 or "inf" falls back to 14.
    invoice.paymentDays = std::isfinite(days) && std::abs(days) < 1e6 ? int(days) : 14;
    invoice.discountPercent = numberOf(row, "discount_percent", 0);
    invoice.paidAt = row::dateFromWire(row.value(QLatin1String("paid_at")));
    invoice.design = DocumentDesign::fromJson(row.value(QLatin1String("design")));
    invoice.issuedAt = timeOf(row.value(QLatin1String("issued_at")));
    invoice.issuedDocuments = issuedDocumentsOf(row.value(QLatin1String("issued_documents")));
    const QJsonValue cancelled = row.value(QLatin1String("cancels_invoice_id"));
    // Only an id that is not empty makes this a cancellation invoice. The number and date are
    // extra and may be missing.
    if (cancelled.isString() && !cancelled.toString().isEmpty())
        invoice.cancels = CancelledInvoice{
            cancelled.toString(), textOf(row, "cancels_number"),
            row::dateFromWire(row.value(QLatin1String("cancels_date"))).value_or(QDate())};

    // The sort key is kept beside each position because InvoicePosition has no field for it;
    // afterwards the order of the list stands for it.
    QList<std::pair<double, InvoicePosition>> positions;
    for (const QJsonValue& value : row.value(QLatin1String("invoice_positions")).toArray()) {
        const QJsonObject positionRow = value.toObject();
        positions.append(
            {numberOf(positionRow, "position", 0), invoicePositionFromRow(positionRow)});
    }
    // The sort is stable, so positions with equal or missing numbers keep the order they came in.
    // Keys 2, 0, 1 come out as 0, 1, 2; a missing key counts as 0.
    std::stable_sort(positions.begin(), positions.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [index, position] : positions)
        invoice.positions.append(position);
    return invoice;
}

// Holds the invoice's own columns only. The customer's name and the positions belong to other
// tables and are left out. Number and reference are trimmed, so blanks around them do not reach
// the service.
QJsonObject invoiceToRow(const Invoice& invoice) {
    return QJsonObject{
        {QStringLiteral("id"), invoice.id},
        {QStringLiteral("number"), invoice.number.trimmed()},
        {QStringLiteral("customer_id"),
         invoice.customerId ? QJsonValue(*invoice.customerId) : QJsonValue(QJsonValue::Null)},
        {QStringLiteral("status"), toName(invoice.status)},
        {QStringLiteral("invoice_date"), row::dateToWire(invoice.date)},
        {QStringLiteral("due_date"), optionalDate(invoice.dueDate)},
        {QStringLiteral("is_small_business"), invoice.isSmallBusiness},
        {QStringLiteral("header_text"), invoice.headerText},
        {QStringLiteral("footer_text"), invoice.footerText},
        {QStringLiteral("note"), invoice.note},
        {QStringLiteral("created_by_name"), invoice.createdByName},
        {QStringLiteral("reference"), invoice.reference.trimmed()},
        {QStringLiteral("service_from"), optionalDate(invoice.serviceFrom)},
        {QStringLiteral("service_to"), optionalDate(invoice.serviceTo)},
        {QStringLiteral("payment_days"), invoice.paymentDays},
        {QStringLiteral("design"), invoice.design.toJson()},
        {QStringLiteral("discount_percent"), invoice.discountPercent},
        {QStringLiteral("paid_at"), optionalDate(invoice.paidAt)},
        {QStringLiteral("issued_at"), optionalTime(invoice.issuedAt)},
        {QStringLiteral("issued_documents"), issuedDocumentRows(invoice.issuedDocuments)},
        {QStringLiteral("cancels_invoice_id"),
         invoice.cancels ? QJsonValue(invoice.cancels->id) : QJsonValue(QJsonValue::Null)},
        {QStringLiteral("cancels_number"),
         invoice.cancels ? QJsonValue(invoice.cancels->number) : QJsonValue(QJsonValue::Null)},
        {QStringLiteral("cancels_date"),
         invoice.cancels ? optionalDate(invoice.cancels->date) : QJsonValue(QJsonValue::Null)},
    };
}

QJsonArray invoicePositionRows(const Invoice& invoice) {
    QJsonArray rows;
    // Numbers are given anew from the list order, so moving or removing a position leaves no gaps
    // or duplicates.
    for (qsizetype i = 0; i < invoice.positions.size(); ++i)
        rows.append(invoicePositionToRow(invoice.positions.at(i), invoice.id, int(i)));
    return rows;
}

QString invoiceSelect() {
    // Each column that invoiceFromRow() and invoicePositionFromRow() read has to be named here.
    // One left out would raise no error but silently take its default.
    return QStringLiteral(
        "id,number,customer_id,status,invoice_date,due_date,year,month,is_small_business,"
        "header_text,footer_text,note,created_by_name,reference,service_from,service_to,"
        "payment_days,discount_percent,paid_at,design,issued_at,issued_documents,"
        "cancels_invoice_id,cancels_number,cancels_date,customers(display_name),"
        "invoice_positions(id,position,description,quantity,unit,unit_price,vat_rate,"
        "discount_percent)");
}

RecordCodec<Invoice> invoiceRecords() {
    // Captures nothing, and the codec below holds a copy, so the codec can outlive this function.
    const auto toRow = [](const Invoice& invoice) {
        QJsonObject row = invoiceToRow(invoice);
        // Replaces the trimmed values from invoiceToRow() by the text as typed, since insert()
        // overwrites an existing key.
        row.insert(QStringLiteral("number"), invoice.number);
        row.insert(QStringLiteral("reference"), invoice.reference);
        // Nested as the service returns it, so that invoiceFromRow() finds the name in a stored
        // record as well.
        row.insert(QStringLiteral("customers"),
                   QJsonObject{{QStringLiteral("display_name"), invoice.customerName}});
        row.insert(QStringLiteral("invoice_positions"), invoicePositionRows(invoice));
        return row;
    };
    // The kept documents' bytes are parts of the record under their paths; loaded without
    // them (they are read when a copy is asked for), and written back they keep what is stored.
    RecordCodec<Invoice> codec{
        QStringLiteral("invoices"),
        [](const Invoice& invoice) { return invoice.id; },
        [toRow](const Invoice& invoice) {
            StoredRecord record{invoice.id, toRow(invoice), {}};
            for (const IssuedDocument& document : invoice.issuedDocuments)
                record.blobs.insert(document.path, document.bytes);
            return record;
        },
        [](const StoredRecord& record) {
            Invoice invoice = invoiceFromRow(record.data);
            // The row is read first, because its paths are the keys to the blobs. A path without a
            // blob gives empty bytes.
            for (IssuedDocument& document : invoice.issuedDocuments)
                document.bytes = record.blobs.value(document.path);
            return invoice;
        },
    };
    codec.partBytesOnDemand = true;
    return codec;
}

} // namespace ostrelo
