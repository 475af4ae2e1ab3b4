import QtQuick
import QtQuick.Controls.Basic
import Ostrelo

// How an invoice looks on paper: the on-screen sheet in a scrolling area with 12 pixels of
// padding, drawn by the same layout as the printed PDF. It can be zoomed (the buttons, a
// pinch, or Ctrl and the wheel) from the whole width to two and a half times it, and then
// scrolled both ways.
Flickable {
    id: root
    // The business document, the company and the customer as a view model hands them over.
    property var document
    property var company
    property var customer
    property real zoom: 1
    readonly property real minimumZoom: 1
    readonly property real maximumZoom: 2.5
    objectName: "invoicePreview"
    clip: true
    contentWidth: paper.width + 24
    contentHeight: paper.height + 24
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar {}
    ScrollBar.horizontal: ScrollBar {}

    function zoomTo(value) {
        const next = Math.max(minimumZoom, Math.min(maximumZoom, value))
        if (next === zoom)
            return
        // Keeps the middle of what is seen in the middle.
        const middleX = (contentX + width / 2) / Math.max(1, contentWidth)
        const middleY = (contentY + height / 2) / Math.max(1, contentHeight)
        zoom = next
        contentX = Math.max(0, Math.min(contentWidth - width, middleX * contentWidth - width / 2))
        contentY = Math.max(0, Math.min(contentHeight - height, middleY * contentHeight - height / 2))
    }

    DocumentPaper {
        id: paper
        objectName: "invoicePaper"
        x: 12
        y: 12
        width: (root.width - 24) * root.zoom
        height: implicitHeight
        document: root.document
        company: root.company
        customer: root.customer
        language: Preferences.locale.language
    }

    PinchHandler {
        target: null
        property real startZoom: 1
        onActiveChanged: if (active) startZoom = root.zoom
        onActiveScaleChanged: if (active) root.zoomTo(startZoom * activeScale)
    }
    WheelHandler {
        acceptedModifiers: Qt.ControlModifier
        target: null
        onWheel: event => root.zoomTo(root.zoom * (event.angleDelta.y > 0 ? 1.25 : 0.8))
    }

    // The zoom buttons stay in the corner while the page scrolls under them.
    Row {
        parent: root
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: Theme.space8
        spacing: Theme.space4
        z: 2
        SquareIconButton {
            objectName: "previewZoomOut"
            size: 36
            iconName: "zoom_out"
            tooltip: qsTr("Zoom out")
            enabled: root.zoom > root.minimumZoom
            onClicked: root.zoomTo(root.zoom / 1.25)
        }
        SquareIconButton {
            objectName: "previewZoomIn"
            size: 36
            iconName: "zoom_in"
            tooltip: qsTr("Zoom in")
            enabled: root.zoom < root.maximumZoom
            onClicked: root.zoomTo(root.zoom * 1.25)
        }
    }
}
