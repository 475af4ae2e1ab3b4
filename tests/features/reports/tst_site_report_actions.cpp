// The site log's report actions in the running application (local backend, demo data,
// English), printing into PDF files instead of on paper.
#include "core/print/pdf_file_print_service.h"
#include "core/print/print_sources.h"
#include "features/sitelog/presentation/site_log_view_model.h"
#include "support/app_harness.h"
#include "support/pdf_tools.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace ostrelo;

namespace {

// Whether the pop-up (dialog, page) of that name is open.
bool opened(test::AppHarness& app, const QString& objectName) {
    // Several objects may carry the same name, so the search goes on past closed ones until it
    // meets an open one. An object without an "opened" property counts as closed.
    for (QObject* popup : app.window()->findChildren<QObject*>(objectName))
        if (popup->property("opened").toBool())
            return true;
    return false;
}

// A file that cannot be opened gives an empty array, so the failure shows up in the text checks
// that follow.
QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestSiteReportActions : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        // A skip in initTestCase skips the whole class; the checks below need the tools to read
        // text back out of the PDFs.
        if (!pdftools::available())
            QSKIP("poppler-utils (pdftotext, pdfinfo, pdftoppm) are not installed");
    }

    // "Print" prints every entry of the site, whatever the filter; the single entry's page
    // prints that entry under "{site name}-{short date}.pdf".
    void printsTheSiteReportAndOneEntry() {
        // Declared before the app, so it is destroyed after it: the folder and the PDFs in it stay
        // until the application is gone.
        QTemporaryDir dir;
        const QPageLayout a4(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF());
        // The test keeps its own pointer to the service it puts into the app, to ask it later
        // where a file of a given name lands.
        auto service = std::make_shared<PdfFilePrintService>(dir.path(), a4);
        test::AppHarness app(
            "/", {1440, 900}, {{"locale", "en"}},
            {Override::value(printService, std::shared_ptr<PrintService>(service))});
        app.signInAs("vorarbeiter@ostrelo.example");
        app.router().go("/plan/site/site-1?year=2027&month=3");
        app.settle();
        QTRY_VERIFY(app.visibleItem("siteLogRow_entry-1"));

        // A filter that matches nothing.
        auto* vm = app.visibleItem("siteLogScreen")->findChild<SiteLogViewModel*>();
        QVERIFY(vm);
        // The log on screen becomes empty while the report must still hold the entries, which
        // shows that printing does not follow the filter.
        vm->filter()->setProperty("search", "no such words");
        app.settle();
        QTRY_VERIFY(!app.visibleItem("siteLogRow_entry-1"));

        QTRY_VERIFY(app.visibleItem("printReport")->property("enabled").toBool());
        QVERIFY(app.click("printReport"));
        const QString sitePdf = service->filePath("Gartenstraße 14, Ludwigsburg.pdf");
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(sitePdf), 30000);
        // A file that exists may still be being written, so the text is read after the progress
        // display has gone.
        QTRY_VERIFY(!app.visibleItem("siteReportPrintProgress"));
        const QString site = pdftools::pageText(readFile(sitePdf));
        for (const QString& item :
             {QStringLiteral("Work log"), QStringLiteral("March 2027"),
              QStringLiteral("Lena Brandt"), QStringLiteral("Milan Hoxha"),
              QStringLiteral("Fenster abgeklebt"), QStringLiteral("Total: 17h 15min")})
            QVERIFY2(site.contains(item), qPrintable(item + "\n---\n" + site));

        // The preview of the site report.
        QVERIFY(app.click("previewReport"));
        QTRY_VERIFY(opened(app, "siteReportPreview"));
        QCOMPARE(app.text("reportPreviewTitle"), QStringLiteral("Gartenstraße 14, Ludwigsburg"));
        QTRY_VERIFY_WITH_TIMEOUT(app.visibleItem("pdfPreviewPage_0"), 30000);
        // The preview has to be closed before the rows behind it can be clicked.
        app.key(Qt::Key_Escape);
        QTRY_VERIFY(!opened(app, "siteReportPreview"));

        // Clearing the search brings the row back; the single entry is opened from it.
        vm->filter()->setProperty("search", "");
        app.settle();
        QTRY_VERIFY(app.visibleItem("siteLogRow_entry-1"));
        QVERIFY(app.click("rowDescription"));
        QTRY_VERIFY(opened(app, "entryDetails"));
        QVERIFY(app.click("entryDetailsPrint"));
        // The English short date of 14 March 2027, month first and with hyphens between the
        // numbers.
        const QString entryPdf = service->filePath("Gartenstraße 14, Ludwigsburg-3-14-2027.pdf");
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(entryPdf), 30000);
        QVERIFY(pdftools::pageText(readFile(entryPdf)).contains("Total: 17h 15min"));
    }
};

QTEST_MAIN(TestSiteReportActions)
#include "tst_site_report_actions.moc"
