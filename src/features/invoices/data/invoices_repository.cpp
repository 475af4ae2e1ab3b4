/*
 * Builds the messages of the two refusals a save can end in, one in fixed English, the other
 * through the translated texts.
 */
#include "features/invoices/data/invoices_repository.h"

#include "core/l10n/texts.h"

namespace ostrelo {

// The base is built first, so the message reads both texts before the members take them over by
// move.
InvoiceNumberTaken::InvoiceNumberTaken(QString number, QString suggestion)
    : Failure(QStringLiteral("The invoice number %1 is already taken; the next free number is %2.")
                  .arg(number, suggestion))
    , m_number(std::move(number))
    , m_suggestion(std::move(suggestion)) {}

InvoiceLocked::InvoiceLocked(const QString& number)
    : Failure(
          Texts::current()
              .text(QT_TRANSLATE_NOOP("Texts", "Invoice %1 has left the company and can no longer "
                                               "be changed. Cancel it and write a new one."))
              .arg(number.trimmed())) {}

} // namespace ostrelo
