import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import QtQuick.Layouts
import Ostrelo

// A printed report in the PDF preview, full screen above everything: a bar with Close, the
// title over a subtitle and "Print"; below it the pages (A4 or Letter) or, while `loaded` is
// false, a progress indicator. "Print" asks the owner through `printRequested`, who hands back
// the job in `printJob` (progress with Cancel). Escape closes.
Popup {
    id: page
    objectName: "reportPreview"
    property string title
    property string subtitle: qsTr("Preview")
    property var printable
    property bool loaded: printable !== undefined && printable !== null
    property var printJob: null
    signal printRequested()

    parent: T.Overlay.overlay
    x: 0
    y: 0
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    padding: 0
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape
    onClosed: printJob = null
    background: Rectangle { color: Theme.surface }

    contentItem: ColumnLayout {
        spacing: Theme.space8
        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: Theme.space12
            Layout.leftMargin: Theme.space16
            Layout.rightMargin: Theme.space16
            spacing: Theme.space12
            SquareIconButton {
                objectName: "reportPreviewClose"
                iconName: "close"
                tooltip: qsTr("Close")
                onClicked: page.close()
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 0
                AppText {
                    objectName: "reportPreviewTitle"
                    Layout.fillWidth: true
                    text: page.title
                    font: Theme.titleMedium
                    elide: Text.ElideRight
                    wrapMode: Text.NoWrap
                }
                AppText {
                    Layout.fillWidth: true
                    text: page.subtitle
                    color: Theme.muted
                    elide: Text.ElideRight
                    wrapMode: Text.NoWrap
                }
            }
            AppButton {
                objectName: "reportPreviewPrint"
                iconName: "print"
                text: qsTr("Print")
                enabled: page.loaded && !page.printJob
                onClicked: page.printRequested()
            }
        }
        RenderProgress {
            Layout.fillWidth: true
            Layout.leftMargin: Theme.space16
            Layout.rightMargin: Theme.space16
            job: page.printJob
        }
        Connections {
            target: page.printJob
            function onRunningChanged() { if (page.printJob && !page.printJob.running) page.printJob = null }
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            BusyIndicator {
                anchors.centerIn: parent
                visible: !page.loaded
                running: visible
            }
            Loader {
                anchors.fill: parent
                active: page.loaded && page.opened
                sourceComponent: PdfPreview {
                    objectName: "reportPdfPreview"
                    printable: page.printable
                }
            }
        }
    }
}
