import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import QtQuick.Layouts
import Ostrelo

// The details of one entry, full screen above everything: titled "{weekday}, {date}" with
// the site's name below it and the action "Edit row"; the body shows the entry: the people
// with their times, breaks, notes and shift times, the total, the description, the custom
// values and the photos (tap one for the gallery). Escape or the close button closes it.
// "Preview" shows the site report of this one entry ("{site name}-{short date}.pdf") in the
// PDF preview; "Print" prints it.
Popup {
    id: page
    objectName: "entryDetails"
    required property SiteLogViewModel vm
    readonly property string entryId: vm.rows.detailsEntryId
    // The entry's row (empty once it is gone, which closes the page).
    readonly property var entry: vm.rows.detailsRow
    readonly property bool known: entry.entryId !== undefined
    signal editRequested(string entryId)
    property var printJob: null

    function openFor(id) {
        vm.rows.detailsEntryId = id
        open()
    }

    onKnownChanged: if (!known && opened) close()
    onClosed: vm.rows.detailsEntryId = ""

    parent: T.Overlay.overlay
    x: 0
    y: 0
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    padding: 0
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape
    onOpened: body.forceActiveFocus()

    enter: Transition {
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 160; easing.type: Easing.OutCubic }
    }
    exit: Transition {
        NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 100 }
    }
    background: Rectangle { color: Theme.surface }

    contentItem: Item {
        id: frame
        readonly property bool compact: width < Theme.compactBelow
        readonly property real margin: compact ? Theme.space16 : Theme.space24

        ColumnLayout {
            anchors.fill: parent
            anchors.topMargin: Theme.space16
            spacing: Theme.space16

            // Head: close, title and site, "Edit row".
            RowLayout {
                Layout.fillWidth: true
                Layout.maximumWidth: 1000
                Layout.alignment: Qt.AlignHCenter
                Layout.leftMargin: frame.margin
                Layout.rightMargin: frame.margin
                spacing: Theme.space12
                SquareIconButton {
                    objectName: "entryDetailsClose"
                    Layout.alignment: Qt.AlignTop
                    iconName: "close"
                    tooltip: qsTr("Close")
                    onClicked: page.close()
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2
                    AppText {
                        objectName: "entryDetailsTitle"
                        Layout.fillWidth: true
                        text: page.entry.title || ""
                        font: Theme.headlineSmall
                    }
                    AppText {
                        objectName: "entryDetailsSite"
                        Layout.fillWidth: true
                        text: page.vm.header.siteName
                        color: Theme.muted
                    }
                }
                AppButton {
                    objectName: "entryDetailsPreview"
                    Layout.alignment: Qt.AlignTop
                    kind: "outlined"
                    iconName: "visibility"
                    text: frame.compact ? "" : qsTr("Preview")
                    enabled: page.vm.canPrint
                    onClicked: {
                        sheetPreview.printable = page.vm.entryPrintable(page.entryId)
                        sheetPreview.title = page.vm.header.siteName + " · " + (page.entry.title || "")
                        sheetPreview.open()
                    }
                }
                AppButton {
                    objectName: "entryDetailsPrint"
                    Layout.alignment: Qt.AlignTop
                    kind: "outlined"
                    iconName: "print"
                    text: frame.compact ? "" : qsTr("Print")
                    enabled: page.vm.canPrint && !page.printJob
                    onClicked: page.printJob = page.vm.printEntry(page.entryId)
                }
                AppButton {
                    objectName: "entryDetailsEdit"
                    Layout.alignment: Qt.AlignTop
                    iconName: "edit"
                    text: qsTr("Edit row")
                    onClicked: {
                        const id = page.entryId
                        page.close()
                        page.editRequested(id)
                    }
                }
            }

            RenderProgress {
                Layout.fillWidth: true
                Layout.leftMargin: frame.margin
                Layout.rightMargin: frame.margin
                job: page.printJob
            }
            Connections {
                target: page.printJob
                function onRunningChanged() { if (page.printJob && !page.printJob.running) page.printJob = null }
            }

            Flickable {
                id: body
                objectName: "entryDetailsBody"
                Layout.fillWidth: true
                Layout.fillHeight: true
                contentHeight: sheet.implicitHeight + 2 * Theme.space24
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ScrollBar {}
                Keys.onUpPressed: flick(0, 800)
                Keys.onDownPressed: flick(0, -800)

                AppCard {
                    id: sheet
                    x: (body.width - width) / 2
                    y: Theme.space8
                    width: Math.min(1000, body.width - 2 * frame.margin)
                    implicitHeight: details.implicitHeight + 2 * padding
                    padding: Theme.space24

                    ColumnLayout {
                        id: details
                        width: parent.width
                        spacing: Theme.space16

                        component Label: Text {
                            font: Theme.labelSmall
                            color: Theme.muted
                            Layout.fillWidth: true
                        }

                        Label { text: qsTr("People & working hours").toUpperCase() }
                        Repeater {
                            model: page.entry.shifts || []
                            delegate: RowLayout {
                                id: person
                                required property var modelData
                                Layout.fillWidth: true
                                spacing: Theme.space12
                                Rectangle {
                                    Layout.alignment: Qt.AlignTop
                                    Layout.preferredWidth: 32
                                    Layout.preferredHeight: 32
                                    radius: height / 2
                                    color: Theme.primaryContainer
                                    Text {
                                        anchors.centerIn: parent
                                        text: person.modelData.initial
                                        font: Theme.labelLarge
                                        color: Theme.onPrimaryContainer
                                    }
                                }
                                ColumnLayout {
                                    Layout.fillWidth: true
                                    spacing: 2
                                    AppText {
                                        objectName: "entryDetailsPerson"
                                        Layout.fillWidth: true
                                        text: person.modelData.name
                                        font: Theme.titleSmall
                                    }
                                    AppText {
                                        objectName: "entryDetailsTimes"
                                        Layout.fillWidth: true
                                        text: person.modelData.cardLine
                                        font: Theme.mono
                                        color: Theme.muted
                                    }
                                    AppText {
                                        objectName: "entryDetailsNote"
                                        Layout.fillWidth: true
                                        visible: person.modelData.hasNote
                                        text: person.modelData.note
                                        font: Theme.bodyMedium
                                    }
                                }
                                Text {
                                    Layout.alignment: Qt.AlignTop
                                    text: person.modelData.duration
                                    font: Theme.monoStrong
                                    color: Theme.onSurface
                                }
                            }
                        }

                        Rectangle {
                            Layout.fillWidth: true
                            implicitHeight: 48
                            radius: Theme.radiusButton
                            color: Theme.tertiaryContainer
                            RowLayout {
                                anchors.fill: parent
                                anchors.leftMargin: Theme.space16
                                anchors.rightMargin: Theme.space16
                                Icon { name: "schedule"; size: 18; color: Theme.tertiary }
                                AppText {
                                    Layout.fillWidth: true
                                    text: qsTr("Total")
                                    font: Theme.labelLarge
                                    color: Theme.tertiary
                                }
                                Text {
                                    objectName: "entryDetailsTotal"
                                    text: page.entry.total || ""
                                    font: Theme.monoStrong
                                    color: Theme.tertiary
                                }
                            }
                        }

                        Label {
                            visible: page.entry.hasDescription === true
                            text: qsTr("Description of the work").toUpperCase()
                        }
                        AppText {
                            objectName: "entryDetailsDescription"
                            visible: page.entry.hasDescription === true
                            Layout.fillWidth: true
                            text: page.entry.description || ""
                            font: Theme.bodyLarge
                        }

                        Repeater {
                            model: page.entry.filledCells || []
                            delegate: ColumnLayout {
                                id: cell
                                required property var modelData
                                Layout.fillWidth: true
                                spacing: 2
                                Label { text: cell.modelData.label.toUpperCase() }
                                AppText {
                                    objectName: "entryDetailsValue"
                                    Layout.fillWidth: true
                                    text: cell.modelData.value
                                    font: Theme.bodyLarge
                                }
                            }
                        }

                        Label {
                            visible: (page.entry.photoCount || 0) > 0
                            text: qsTr("Photos (as many as you like)").split(" ")[0].toUpperCase()
                        }
                        PhotoGrid {
                            objectName: "entryDetailsPhotos"
                            visible: (page.entry.photoCount || 0) > 0
                            Layout.fillWidth: true
                            tileSize: 92
                            photos: page.entry.photos || []
                        }
                    }
                }
            }
        }
    }

    ReportPreviewPage {
        id: sheetPreview
        objectName: "entryReportPreview"
        onPrintRequested: printJob = page.vm.printEntry(page.entryId)
    }
}
