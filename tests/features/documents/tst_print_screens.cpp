/*
 * Places the PDF preview and the document sheet in a running application window and checks them as
 * QML items. Values go in through properties, as a binding would set them; results are read from
 * the items' geometry, the preview's model and the sheet's layout. Rendering and item creation
 * finish later than the call that starts them, so the preview test waits for a signal first and
 * then polls for the page items.
 */
#include "core/print/pdf_preview_model.h"
#include "features/documents/document_fixtures.h"
#include "features/documents/presentation/document_paper.h"
#include "support/app_harness.h"

#include <QSignalSpy>
#include <QTest>

using namespace ostrelo;

// The preview components in a running application window.
class TestPrintScreens : public QObject {
    Q_OBJECT
private slots:
    // The preview renders the pages off the user-interface thread and shows them as pages of
    // the chosen format; a double tap zooms to 2.2 times and the next one back.
    void pdfPreviewShowsPagesAndZooms() {
        test::AppHarness app("/sign-in", {900, 1000}, {{"locale", "de"}});
        QQuickItem* preview = test::placeScene(app, "PdfPreview { width: 600; height: 900 }");
        auto* model = preview->property("model").value<PdfPreviewModel*>();
        QVERIFY(model);
        // Created before the document is set, so that the first rendering cannot finish unnoticed.
        QSignalSpy rendered(model, &PdfPreviewModel::rendered);
        const DocumentPdf pdf =
            fixtures::invoicePdfFor(fixtures::longInvoice(60), fixtures::printCompany());
        preview->setProperty("printable", QVariant::fromValue(pdf.printable()));
        QVERIFY(rendered.wait(60000));
        QTRY_VERIFY_WITH_TIMEOUT(app.visibleItem("pdfPreviewPage_0"), 20000);
        // Page names count from 0: the 60 lines have to fill at least three pages.
        QTRY_VERIFY(app.visibleItem("pdfPreviewPage_2"));
        QQuickItem* page = app.visibleItem("pdfPreviewPage_0");
        QVERIFY(qAbs(page->height() / page->width() - 841.89 / 595.28) < 0.01);

        // A4 has a ratio of about 1.414 and Letter of about 1.294, so the tolerance of 0.01 tells
        // them apart.
        model->setFormat("Letter");
        QVERIFY(rendered.wait(60000));
        // Looks the page up anew on each try, as the items may be replaced by the new rendering;
        // the first operand guards against a page that is not there yet.
        QTRY_VERIFY(app.visibleItem("pdfPreviewPage_0") &&
                    qAbs(app.visibleItem("pdfPreviewPage_0")->height() /
                             app.visibleItem("pdfPreviewPage_0")->width() -
                         792.0 / 612.0) < 0.01);

        QQuickItem* viewer = app.visibleItem("pdfPreviewViewer");
        // Mouse events take window coordinates, so the viewer's centre is mapped to the scene
        // first.
        const QPoint centre =
            viewer->mapToScene(QPointF(viewer->width() / 2, viewer->height() / 2)).toPoint();
        QCOMPARE(preview->property("zoom").toDouble(), 1.0);
        QTest::mouseDClick(app.window(), Qt::LeftButton, {}, centre);
        QTRY_COMPARE(preview->property("zoom").toDouble(), 2.2);
        QTest::qWait(0);
        QTest::mouseDClick(app.window(), Qt::LeftButton, {}, centre);
        QTRY_COMPARE(preview->property("zoom").toDouble(), 1.0);
        delete preview;
    }

    // The sheet is a QML type that takes the values view models hand over.
    void documentPaperInQml() {
        test::AppHarness app("/sign-in", {900, 1000}, {{"locale", "de"}});
        // 397 is half the sheet's 794 and 48 is the room for the shadow on both sides, hence the
        // scale of 0.5 below and a height of 1123 / 2 + 48 = 609.5.
        QQuickItem* item = test::placeScene(app, "DocumentPaper { width: 397 + 48 }");
        auto* paper = qobject_cast<DocumentPaper*>(item);
        QVERIFY(paper);
        const DocumentPdf pdf =
            fixtures::invoicePdfFor(fixtures::workedExampleInvoice(), fixtures::printCompany());
        paper->setProperty("document", QVariant::fromValue(pdf.document));
        paper->setProperty("company", QVariant::fromValue(pdf.company));
        paper->setProperty("customer", QVariant::fromValue(*pdf.customer));
        QCOMPARE(paper->property("scale").toDouble(), 0.5);
        QVERIFY(qAbs(paper->implicitHeight() - (1123 / 2.0 + 48)) < 1);
        bool total = false;
        // Without any page value(0) is empty and `total` stays false. Only the start is compared,
        // since the currency sign follows the number.
        for (const PlacedItem& placed : paper->laidOut().pages.value(0).items)
            total = total || placed.text.startsWith(QLatin1String("6.348,00"));
        QVERIFY(total);
        delete item;
    }
};

QTEST_MAIN(TestPrintScreens)
#include "tst_print_screens.moc"
