#pragma once

#include "features/customers/domain/customer.h"
#include "features/documents/domain/document_design.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <optional>

namespace ostrelo {

struct DocumentFact {
    QString label;
    QString value;
    friend bool operator==(const DocumentFact&, const DocumentFact&) = default;
};

struct DocumentLine {
    QString description; // may hold line breaks
    double quantity = 0;
    QString unit;
    double unitPrice = 0;
    std::optional<double> vatRate; // none on offers and small-business invoices
    double amount = 0;
    friend bool operator==(const DocumentLine&, const DocumentLine&) = default;
};

struct DocumentTotal {
    QString label;
    double amount = 0;
    bool isStrong = false; // the emphasised grand total
    friend bool operator==(const DocumentTotal&, const DocumentTotal&) = default;
};

struct DocumentColumns {
    QString number;
    QString description;
    QString quantity;
    QString unitPrice;
    QString vat;
    QString amount;
    friend bool operator==(const DocumentColumns&, const DocumentColumns&) = default;
};

// An offer or invoice as it is printed, already worded in one language. Numbers in it are
// the limited values of the money arithmetic, so none is NaN or infinite.
struct BusinessDocument {
    QString title;
    DocumentDesign design;
    QString intro;
    QList<DocumentFact> facts;
    QList<DocumentLine> lines;
    QList<DocumentTotal> totals;
    QStringList notes;
    bool showVatColumn = true;
    QString recipientName; // printed when no customer record is given
    // Printed above the title and in every page's footer of a proof (a draft printed to be
    // checked, which is no document that has left); empty on the real document.
    QString proofMark;
};

// The column headings in `language` (de, en or sq; German for anything else). Each feature
// builds its own documents (`invoiceDocument`, `offerDocument`) from the parts below.
DocumentColumns documentColumns(const QString& language);

// A document's title: the document word, a blank and the number, trimmed (so a missing
// number leaves just the word).
QString documentTitle(const QString& word, const QString& number);

// The customer's trimmed customer number, empty without a customer.
QString printedCustomerNumber(const std::optional<Customer>& customer);

// A percentage as printed in a label: without decimals when whole ("10"), else with two
// ("7.50").
QString printedPercent(double percent);

} // namespace ostrelo

Q_DECLARE_METATYPE(ostrelo::BusinessDocument)
