#pragma once

#include <QString>
#include <QStringList>

namespace ostrelo {

class Registry;

// The monthly export of invoices for the bookkeeper, from the command line.
struct InvoiceExport {
    enum class Format { Pdf, Zugferd, XRechnung };
    int year = 0;
    int month = 0;
    Format format = Format::Pdf;
    QString folder;
    QString language = QStringLiteral("de"); // of the printed invoices and their texts
};

// What an export did: the files written, and each invoice refused with its reason.
struct InvoiceExportReport {
    QStringList written; // file paths
    QStringList refused; // "RE-2026-0042: what is missing"
};

// Reads "YYYY-MM" and "pdf", "zugferd" or "xrechnung"; false with `error` set otherwise.
bool parseInvoiceExport(const QString& month, const QString& format, InvoiceExport& into,
                        QString& error);

// Writes every invoice of the month that is not a draft as one file named by its number
// ("<number>.pdf" or, for XRechnung, "<number>.xml") into the folder (made when missing). An
// e-invoice the invoice, its customer or the company cannot make is refused, with what is
// missing. An invoice written has left the company: the file is kept with it (an invoice
// that keeps a document of the format is written as kept). Throws Failure when the data cannot
// be read or the folder not written.
InvoiceExportReport exportInvoices(Registry& registry, const InvoiceExport& request);

} // namespace ostrelo
