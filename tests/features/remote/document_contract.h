#pragma once

// What the document contract tests share: their backends, a few documents, and how a step of
// a save is made to fail.
#include "core/data/ids.h"
#include "features/remote/document_backends.h"

#include <QDeadlineTimer>
#include <QTest>
#include <algorithm>

namespace ostrelo::contract {

using DocumentFactory = std::function<std::unique_ptr<DocumentBackend>()>;

// The invoice and the offer tests against the backends `factory` makes; 0 when they passed.
int runInvoiceContract(const DocumentFactory& factory, int argc, char** argv);
int runOfferContract(const DocumentFactory& factory, int argc, char** argv);

template <typename T>
std::optional<T> waitFor(Stream<T> stream, const std::function<bool(const T&)>& done) {
    std::optional<T> last;
    ErrorInfo error;
    auto sub = stream.listen([&](const T& v) { last = v; }, [&](const ErrorInfo& e) { error = e; });
    QDeadlineTimer deadline(5000);
    while (!(last && done(*last)) && error.isNull() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    if (!error.isNull())
        qWarning().noquote() << "the stream failed:" << error.text;
    return last && done(*last) ? last : std::nullopt;
}

template <typename T> std::optional<T> byId(const QList<T>& items, const QString& id) {
    for (const T& item : items)
        if (item.id == id)
            return item;
    return std::nullopt;
}

inline InvoicePosition line(const QString& text, double quantity, double price) {
    InvoicePosition position = InvoicePosition::empty();
    position.description = text;
    position.quantity = quantity;
    position.unitPrice = price;
    return position;
}

inline Invoice invoiceNumbered(const QString& number, const QString& customerId) {
    Invoice invoice;
    invoice.id = newId();
    invoice.number = number;
    invoice.customerId = customerId;
    invoice.date = QDate(2027, 3, 6);
    invoice.dueDate = QDate(2027, 3, 20);
    invoice.headerText = QStringLiteral("Für Ihren Auftrag");
    invoice.reference = QStringLiteral("B-17");
    invoice.serviceFrom = QDate(2027, 3, 1);
    invoice.serviceTo = QDate(2027, 3, 4);
    invoice.paymentDays = 10;
    invoice.discountPercent = 5;
    invoice.positions = {line(QStringLiteral("Wand streichen"), 240, 18.5),
                         line(QStringLiteral("Decke"), 1, 850)};
    return invoice;
}

inline Offer offerOf(int year, int month, QDate date) {
    Offer offer;
    offer.id = newId();
    offer.year = year;
    offer.month = month;
    offer.date = date;
    offer.number = QStringLiteral("AN-2027-004");
    offer.title = QStringLiteral("Haus Berger");
    offer.price = 1200;
    OfferPosition position = OfferPosition::empty();
    position.title = QStringLiteral("Fassade");
    position.quantity = 2;
    position.unitPrice = 100;
    offer.positions = {position};
    return offer;
}

inline Invoice noted(Invoice invoice, const QString& note) {
    invoice.note = note;
    return invoice;
}

inline QByteArray pdfBytes() {
    return QByteArrayLiteral("%PDF-1.4\n% a document\n%%EOF\n");
}

// Arms the failure of one step of a save: the local store's write (empty method), or a
// request of the fake service. False when the backend has no such step.
inline bool armFailure(DocumentBackend& backend, const QByteArray& method, const QString& path,
                       const QString& kind) {
    auto* service = backend.service();
    if (method.isEmpty())
        return backend.failNextStoreWrite(kind);
    if (!service)
        return false;
    // On the real schema the procedure runs in the database: its steps cannot be failed
    // from outside (the SQL tests prove that it changes nothing on an error).
    if (realSchema && path.startsWith(QLatin1String("/rest/v1/")) &&
        !path.contains(QLatin1String("/rpc/")) && !path.endsWith(QLatin1String("_photos")))
        return false;
    service->failNext(method, path, 500, QJsonObject{{"message", "injected"}});
    return true;
}

} // namespace ostrelo::contract
