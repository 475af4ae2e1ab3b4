#include "core/print/print_fonts.h"
#include "core/utils/formatting.h"
#include "features/documents/document_fixtures.h"
#include "features/documents/domain/document_pdf.h"
#include "features/offers/domain/offer_document.h"
#include "support/pdf_tools.h"

#include <QFile>
#include <QTest>

using namespace ostrelo;

class TestDocumentPdf : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        loadFormattingData();
        if (!pdftools::available())
            QSKIP("poppler-utils (pdftotext, pdfinfo, pdftoppm) are not installed");
    }

    void dump() {
        const QByteArray pdf =
            fixtures::invoicePdfFor(fixtures::workedExampleInvoice(), fixtures::printCompany())
                .build(a4Format());
        QFile f("/tmp/worked.pdf");
        f.open(QIODevice::WriteOnly);
        f.write(pdf);
        qDebug().noquote() << pdftools::pageText(pdf);
        const QByteArray pdf2 =
            fixtures::invoicePdfFor(fixtures::longInvoice(120), fixtures::printCompany())
                .build(a4Format());
        QFile f2("/tmp/long.pdf");
        f2.open(QIODevice::WriteOnly);
        f2.write(pdf2);
    }
};

QTEST_MAIN(TestDocumentPdf)
#include "tst_document_pdf.moc"
