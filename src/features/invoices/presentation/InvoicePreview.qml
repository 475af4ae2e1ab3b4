import QtQuick
import QtQuick.Controls.Basic
import Ostrelo

// How an invoice looks on paper: the on-screen sheet in a scrolling area with 12 pixels of
// padding, drawn by the same layout as the printed PDF.
Flickable {
    id: root
    // The business document, the company and the customer as a view model hands them over.
    property var document
    property var company
    property var customer
    objectName: "invoicePreview"
    clip: true
    contentWidth: width
    contentHeight: paper.height + 24
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar {}

    DocumentPaper {
        id: paper
        objectName: "invoicePaper"
        x: 12
        y: 12
        width: root.width - 24
        height: implicitHeight
        document: root.document
        company: root.company
        customer: root.customer
        language: Preferences.locale.language
    }
}
