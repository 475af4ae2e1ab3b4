/*
 * Serves receipts from one in-memory table that also feeds the watchers. The constructor seeds it
 * and hands it the store and the codec from receiptRecords; saving and removing then go through
 * the table alone, matching rows by id.
 */
#include "features/receipts/data/local_receipts_repository.h"

#include "features/receipts/data/receipt_rows.h"

namespace ostrelo {

QList<Receipt> LocalReceiptsRepository::demoReceipts(QDate today) {
    Receipt receipt;
    receipt.id = QStringLiteral("receipt-1");
    // The day is fixed, so on the 1st or 2nd of a month this receipt lies in the future.
    receipt.date = QDate(today.year(), today.month(), 3);
    receipt.title = QStringLiteral("Farbe und Rollen");
    receipt.supplier = QStringLiteral("Baumarkt Hofer");
    receipt.gross = 184.9;
    receipt.vatRate = 20;
    receipt.createdByName = QStringLiteral("Admin");
    return {receipt};
}

LocalReceiptsRepository::LocalReceiptsRepository(QDate today, const LocalData& data)
    : m_table(data.seed(demoReceipts(today)), data.store, receiptRecords()) {}

Stream<QList<Receipt>> LocalReceiptsRepository::watchAll() {
    return m_table.watch();
}

QCoro::Task<Receipt> LocalReceiptsRepository::save(Receipt receipt) {
    // The id decides between replacing a row and adding one, so a new receipt needs a unique id
    // beforehand.
    m_table.upsert([id = receipt.id](const Receipt& row) { return row.id == id; }, receipt);
    co_return receipt;
}

QCoro::Task<void> LocalReceiptsRepository::remove(QString id) {
    m_table.remove([&id](const Receipt& row) { return row.id == id; });
    co_return;
}

void LocalReceiptsRepository::dispose() {
    m_table.dispose();
}

} // namespace ostrelo
