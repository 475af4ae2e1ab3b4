#include "features/invoices/data/invoices_repository.h"

namespace ostrelo {

InvoiceNumberTaken::InvoiceNumberTaken(QString number, QString suggestion)
    : Failure(QStringLiteral("The invoice number %1 is already taken; the next free number is %2.")
                  .arg(number, suggestion))
    , m_number(std::move(number))
    , m_suggestion(std::move(suggestion)) {}

} // namespace ostrelo
