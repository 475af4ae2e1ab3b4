#pragma once

#include "core/reactive/stream.h"
#include "features/receipts/domain/receipt.h"

#include <qcoro/qcorotask.h>

namespace ostrelo {

// The company's book of receipts with their photos.
class ReceiptsRepository {
public:
    virtual ~ReceiptsRepository() = default;

    // Every receipt, at once and again after every change.
    virtual Stream<QList<Receipt>> watchAll() = 0;
    // Inserts or replaces the receipt, then stores its photos; completes with the receipt
    // whose photos are the stored ones.
    virtual QCoro::Task<Receipt> save(Receipt receipt) = 0;
    // Removes the receipt with its photos and their stored files; no failure when there is
    // no such receipt.
    virtual QCoro::Task<void> remove(QString id) = 0;
    virtual void dispose() = 0;
};

} // namespace ostrelo
