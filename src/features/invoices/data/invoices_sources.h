#pragma once

#include "core/reactive/async_value.h"
#include "core/reactive/registry.h"
#include "features/invoices/data/invoices_controller.h"
#include "features/invoices/data/invoices_repository.h"

#include <memory>

namespace ostrelo {

extern const SourceDef<std::shared_ptr<InvoicesRepository>> invoicesRepository;
// Every invoice, in the repository's order (locally as saved, hosted newest date first).
extern const SourceDef<AsyncValue<QList<Invoice>>> allInvoices;
// Every remembered material (locally by name A–Z, hosted by name Z–A).
extern const SourceDef<AsyncValue<QList<MaterialItem>>> materials;
// The proposed number of a new invoice of the year: the company's prefix (else "RE-") and
// the next counter over every invoice's number; empty while the invoices load.
extern const SourceFamily<QString, int> nextInvoiceNumber;
extern const SourceDef<std::shared_ptr<InvoicesController>> invoicesController;

} // namespace ostrelo
