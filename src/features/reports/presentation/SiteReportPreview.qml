import QtQuick
import Ostrelo

// The site report preview of one site: the site's name over "Preview", a progress indicator
// until the company and the entries are loaded, then the report of all the site's entries
// ("{site name}.pdf") with "Print". `show(siteId)` opens it.
ReportPreviewPage {
    id: preview
    objectName: "siteReportPreview"
    title: model.siteName
    printable: model.printable
    loaded: model.loaded
    onPrintRequested: printJob = model.print()

    function show(siteId) {
        model.siteId = siteId
        open()
    }

    SiteReportPreviewModel {
        id: model
    }
}
