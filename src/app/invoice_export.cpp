/*
 * Exports the issued invoices of one month, each to its own file, and records each newly made file
 * as the document that left the company. parseInvoiceExport fills the request; exportInvoices
 * loads invoices, customers and company once, then takes the invoices one by one. An invoice with
 * a kept document is written from those bytes, while another is checked, built, written and then
 * recorded. A refusal goes into the report and the loop carries on, but an exception ends the
 * export and leaves the files written so far.
 */
#include "app/invoice_export.h"

#include "core/data/file_saver.h"
#include "core/print/page_painter.h"
#include "core/reactive/error_info.h"
#include "core/reactive/registry.h"
#include "core/reactive/wait.h"
#include "core/utils/clock.h"
#include "features/company/data/company_sources.h"
#include "features/customers/data/customers_sources.h"
#include "features/documents/data/document_mail.h"
#include "features/invoices/data/factur_x.h"
#include "features/invoices/data/invoices_sources.h"
#include "features/invoices/domain/e_invoice.h"
#include "features/invoices/domain/invoice_issue.h"
#include "features/invoices/presentation/invoice_pdf.h"

#include <QDir>
#include <QRegularExpression>
#include <algorithm>

namespace ostrelo {

bool parseInvoiceExport(const QString& month, const QString& format, InvoiceExport& into,
                        QString& error) {
    static const QRegularExpression pattern(QStringLiteral("^(\\d{4})-(\\d{2})$"));
    const QRegularExpressionMatch match = pattern.match(month);
    // No match counts as month 0, which the range check refuses together with numbers such as 13.
    const int number = match.hasMatch() ? match.captured(2).toInt() : 0;
    if (number < 1 || number > 12) {
        error = QStringLiteral("--export-invoices takes a month as YYYY-MM, e.g. 2026-11");
        return false;
    }
    // Year and month are stored before the format is looked at, so they are already changed when a
    // wrong format makes this return false.
    into.year = match.captured(1).toInt();
    into.month = number;
    const QString f = format.trimmed().toLower();
    // An empty format means PDF, which is what arrives when --format is not given.
    if (f.isEmpty() || f == QLatin1String("pdf"))
        into.format = InvoiceExport::Format::Pdf;
    else if (f == QLatin1String("zugferd") || f == QLatin1String("factur-x"))
        into.format = InvoiceExport::Format::Zugferd;
    else if (f == QLatin1String("xrechnung"))
        into.format = InvoiceExport::Format::XRechnung;
    else {
        error = QStringLiteral("--format takes pdf, zugferd or xrechnung");
        return false;
    }
    return true;
}

InvoiceExportReport exportInvoices(Registry& registry, const InvoiceExport& request) {
    const std::shared_ptr<InvoicesRepository> repository = registry.read(invoicesRepository);
    const std::shared_ptr<const Clock> clock = registry.read(appClock);
    const QList<Invoice> invoices = waitForFirst(repository->watchAll());
    const QList<Customer> customers = waitForFirst(registry.read(customersRepository)->watchAll());
    const Company company = waitForFirst(registry.read(companyRepository)->watchCompany());
    // The folder is made even when the month turns out to hold no invoice, but not when reading
    // the data failed.
    if (!QDir().mkpath(request.folder))
        throw Failure(QStringLiteral("The folder %1 could not be made.").arg(request.folder));
    const QDir folder(request.folder);

    QList<Invoice> month;
    for (const Invoice& invoice : invoices)
        if (invoice.status != InvoiceStatus::Draft && invoice.date.year() == request.year &&
            invoice.date.month() == request.month)
            month << invoice;
    // Sorted by date, then by number compared as text. This fixes the order of the files and of
    // both lists in the report.
    std::sort(month.begin(), month.end(), [](const Invoice& a, const Invoice& b) {
        return a.date != b.date ? a.date < b.date : a.number < b.number;
    });

    InvoiceExportReport report;
    const QString& language = request.language;
    for (const Invoice& invoice : month) {
        // Stays empty when the invoice names no customer or the customer is not in the list.
        std::optional<Customer> customer;
        for (const Customer& c : customers)
            if (invoice.customerId && c.id == *invoice.customerId)
                customer = c;
        // The file name comes from the number, so an invoice without a usable one cannot be stored
        // and is reported by its date instead.
        const QString name = fileSafeNumber(invoice.number);
        if (name.isEmpty()) {
            report.refused << QStringLiteral("(%1): the invoice has no number")
                                  .arg(invoice.date.toString(Qt::ISODate));
            continue;
        }
        // The request and the repository have separate format types; this maps one to the other
        // for looking up and recording documents.
        const IssuedFormat format = request.format == InvoiceExport::Format::Pdf ? IssuedFormat::Pdf
                                    : request.format == InvoiceExport::Format::Zugferd
                                        ? IssuedFormat::Zugferd
                                        : IssuedFormat::XRechnung;
        const QString path =
            folder.filePath(name + (format == IssuedFormat::XRechnung ? QStringLiteral(".xml")
                                                                      : QStringLiteral(".pdf")));
        // An invoice that left in this format before is written exactly as it left.
        if (const std::optional<IssuedDocument> kept = issuedDocument(invoice, format)) {
            // This comes before the gap check and the build: kept bytes do not depend on today's
            // customer or company data, and the document is not recorded a second time.
            writeFileAtomically(path, waitForTask(repository->keptDocument(invoice, *kept)));
            report.written << path;
            continue;
        }
        const bool electronic = request.format != InvoiceExport::Format::Pdf;
        const EInvoiceProfile profile = request.format == InvoiceExport::Format::XRechnung
                                            ? EInvoiceProfile::XRechnung
                                            : EInvoiceProfile::En16931;
        if (electronic) {
            // Only the electronic formats are checked. The builds below dereference the customer
            // for those formats, so they rely on a missing customer being reported here as a gap.
            const QList<EInvoiceGap> gaps = eInvoiceGaps(invoice, customer, company, profile);
            if (!gaps.isEmpty()) {
                report.refused << invoice.number.trimmed() + QStringLiteral(": ") +
                                      eInvoiceGapsText(gaps, language, QStringLiteral(" "));
                continue;
            }
        }
        const DocumentPdf pdf = invoicePdf(language, invoice, customer, company);
        QByteArray bytes;
        switch (request.format) {
        case InvoiceExport::Format::Pdf:
            bytes = pdf.build(a4Format());
            break;
        case InvoiceExport::Format::Zugferd:
            // The invoice data is embedded as XML into an archival PDF, so the PDF is built as
            // A-1b here and not as the plain kind used above.
            bytes =
                facturXPdf(pdf.build(a4Format(), PdfKind::ArchivalA1b),
                           ciiInvoiceXml(invoice, *customer, company, profile, language), profile);
            break;
        case InvoiceExport::Format::XRechnung:
            bytes = ciiInvoiceXml(invoice, *customer, company, profile, language);
            break;
        }
        // The file is written before the invoice is recorded as issued. If writing throws, the
        // invoice is not marked as having left; if recording throws, the file stays in the folder
        // and the path is not reported.
        writeFileAtomically(path, bytes);
        // Exported for the books: the invoice has left as these bytes.
        waitForTask(repository->issue(invoice, format, bytes, clock->now()));
        report.written << path;
    }
    return report;
}

} // namespace ostrelo
