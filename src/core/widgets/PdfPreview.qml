import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Ostrelo

// The PDF preview: the pages of `printable` (a Printable handed over by a view model) as
// white pages on the surface colour, in the page format chosen above them ("A4" with 2 cm
// margins, "Letter"). The pages sit in a zoomable viewer that never shrinks below its normal
// size: a double tap scales to 2.2 times and the next double tap returns; pinching zooms
// between 1 and 4 times. While the pages are rendered (off the user-interface thread) a
// progress bar with Cancel shows. No print or share buttons of its own.
Rectangle {
    id: root
    property var printable
    readonly property alias model: preview
    readonly property alias zoom: viewer.zoom
    color: Theme.surface

    PdfPreviewModel {
        id: preview
        printable: root.printable
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.space12
        spacing: Theme.space12

        SegmentedControl {
            objectName: "pdfPreviewFormat"
            options: preview.formats
            currentIndex: Math.max(0, preview.formats.indexOf(preview.format))
            onActivated: index => preview.format = preview.formats[index]
        }
        RenderProgress {
            Layout.fillWidth: true
            job: preview.job
        }
        AppText {
            objectName: "pdfPreviewError"
            visible: preview.error !== ""
            text: preview.error
            color: Theme.error
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }

        Flickable {
            id: viewer
            objectName: "pdfPreviewViewer"
            property real zoom: 1
            readonly property real pageWidth: Math.max(1, width * zoom)
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            contentWidth: pageWidth
            contentHeight: pages.height
            boundsBehavior: Flickable.StopAtBounds

            function zoomTo(value) {
                zoom = Math.max(1, Math.min(4, value))
                returnToBounds()
            }

            Column {
                id: pages
                spacing: Theme.space12
                Repeater {
                    model: preview.pageCount
                    delegate: Rectangle {
                        required property int index
                        readonly property size points: preview.pageSize(index)
                        objectName: "pdfPreviewPage_" + index
                        width: viewer.pageWidth
                        height: points.width > 0 ? width * points.height / points.width : width * 1.414
                        color: Theme.paper
                        PdfPageView {
                            anchors.fill: parent
                            model: preview
                            page: parent.index
                        }
                    }
                }
            }

            TapHandler {
                onDoubleTapped: viewer.zoomTo(viewer.zoom > 1 ? 1 : 2.2)
            }
            PinchHandler {
                target: null
                property real startZoom: 1
                onActiveChanged: if (active) startZoom = viewer.zoom
                onActiveScaleChanged: if (active) viewer.zoomTo(startZoom * activeScale)
            }
        }
    }
}
