#include "core/utils/formatting.h"
#include "features/documents/document_fixtures.h"
#include "features/documents/presentation/document_paper.h"
#include "features/offers/domain/offer_document.h"
#include "support/pdf_tools.h"

#include <QPainter>
#include <QTest>

using namespace ostrelo;

namespace {

void show(DocumentPaper& paper, const DocumentPdf& pdf, const QString& metrics) {
    paper.setMetrics(metrics);
    paper.setLanguage(QStringLiteral("de"));
    paper.setDocument(QVariant::fromValue(pdf.document));
    paper.setCompany(QVariant::fromValue(pdf.company));
    paper.setCustomer(pdf.customer ? QVariant::fromValue(*pdf.customer) : QVariant());
}

// The sheet as the item paints it, cut out of the item.
QImage sheetImage(DocumentPaper& paper, double width) {
    paper.setWidth(width);
    paper.setHeight(paper.implicitHeight());
    QImage image(qCeil(paper.width()), qCeil(paper.height()), QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        paper.paint(&painter);
    }
    return image.copy(paper.sheetRect().toAlignedRect());
}

QStringList sheetTexts(const DocumentPaper& paper) {
    QStringList texts;
    for (const PlacedItem& item : paper.laidOut().pages.value(0).items)
        if (item.kind == PlacedItem::Kind::Text)
            texts << item.text;
    return texts;
}

// How far two images of the same size differ: the mean difference of a channel (0 to 255)
// and the share of pixels that differ by more than a quarter of the range.
std::pair<double, double> difference(const QImage& a, const QImage& b) {
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32).scaled(x.size());
    double sum = 0;
    qint64 far = 0;
    for (int row = 0; row < x.height(); ++row) {
        const QRgb* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const QRgb* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col) {
            const int d =
                (std::abs(qRed(p[col]) - qRed(q[col])) + std::abs(qGreen(p[col]) - qGreen(q[col])) +
                 std::abs(qBlue(p[col]) - qBlue(q[col]))) /
                3;
            sum += d;
            far += d > 64;
        }
    }
    const double pixels = double(x.width()) * x.height();
    return {sum / pixels, far / pixels};
}

} // namespace

class TestDocumentPaper : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { loadFormattingData(); }

    // The sheet in the PDF's measures is the PDF's first page: same layout, same painting.
    void sheetMatchesThePdf() {
        if (!pdftools::available())
            QSKIP("poppler-utils are not installed");
        Company company = fixtures::printCompany().withLogo(fixtures::logoPng());
        Invoice invoice = fixtures::workedExampleInvoice();
        invoice.design = invoice.design.withLayout("band");
        const DocumentPdf pdf = fixtures::invoicePdfFor(invoice, company);
        DocumentPaper paper;
        show(paper, pdf, "print");
        const QImage sheet = sheetImage(paper, 794 + 2 * DocumentPaper::shadowRoom);
        QCOMPARE(sheet.width(), 794);
        const QImage page = pdftools::firstPage(pdf.build(a4Format()), sheet.width());
        QVERIFY(!page.isNull());
        if (qEnvironmentVariableIsSet("OSTRELO_KEEP_IMAGES")) {
            sheet.save("/tmp/sheet-print.png");
            page.save("/tmp/pdf-page.png");
        }
        const auto [mean, far] = difference(sheet, page);
        // Antialiasing differs a little between Qt's raster engine and poppler's.
        QVERIFY2(mean < 4.0 && far < 0.025,
                 qPrintable(QStringLiteral("mean %1, far %2").arg(mean).arg(far)));

        // The sheet in its own screen measures is a different picture of the same content.
        show(paper, pdf, "screen");
        const QImage screen = sheetImage(paper, 794 + 2 * DocumentPaper::shadowRoom);
        if (qEnvironmentVariableIsSet("OSTRELO_KEEP_IMAGES"))
            screen.save("/tmp/sheet-screen.png");
        const auto [screenMean, screenFar] = difference(screen, page);
        qInfo("print measures: mean %.2f, far %.4f; screen measures: mean %.2f, far %.4f", mean,
              far, screenMean, screenFar);
        QVERIFY(screenFar > 3 * far);
    }

    // Both metrics show the same texts in the same order, whatever the measures.
    void sameContentInBothMeasures() {
        const DocumentPdf pdf =
            fixtures::invoicePdfFor(fixtures::workedExampleInvoice(), fixtures::printCompany());
        DocumentPaper paper;
        show(paper, pdf, "print");
        const QStringList print = sheetTexts(paper);
        show(paper, pdf, "screen");
        const QStringList screen = sheetTexts(paper);
        QVERIFY(print.contains("Gesamt"));
        // Lines may wrap elsewhere in other measures; the words and their order are the same.
        QCOMPARE(screen.join(' ').simplified(), print.join(' ').simplified());
    }

    // Narrower than the sheet scales it down; wider never scales it up.
    void scalesDownOnly() {
        DocumentPaper paper;
        show(paper,
             fixtures::invoicePdfFor(fixtures::workedExampleInvoice(), fixtures::printCompany()),
             "screen");
        paper.setWidth(397 + 2 * DocumentPaper::shadowRoom);
        QCOMPARE(paper.sheetScale(), 0.5);
        QCOMPARE(paper.sheetRect().width(), 397.0);
        QVERIFY(qAbs(paper.sheetRect().height() - 1123 / 2.0) < 1);
        paper.setWidth(2000);
        QCOMPARE(paper.sheetScale(), 1.0);
        QCOMPARE(paper.sheetRect().width(), 794.0);
    }

    // A quote has no VAT column on the sheet either; with neither customer nor recipient
    // name the sheet shows "—".
    void offerAndEmptyRecipient() {
        Offer offer;
        offer.number = "AN-2026-004";
        offer.date = QDate(2026, 12, 4);
        OfferPosition line;
        line.title = "Fenster lackieren";
        line.quantity = 6;
        line.unitPrice = 95;
        offer.positions = {line};
        DocumentPaper paper;
        show(paper,
             documentPdf(offerDocument("de", offer, std::nullopt, QString()),
                         fixtures::printCompany(), std::nullopt, "de", QString()),
             "screen");
        const QStringList texts = sheetTexts(paper);
        QVERIFY(texts.contains("BETRAG"));
        QVERIFY(!texts.contains("MWST."));
        QVERIFY(texts.contains("—"));
    }
};

QTEST_MAIN(TestDocumentPaper)
#include "tst_document_paper.moc"
