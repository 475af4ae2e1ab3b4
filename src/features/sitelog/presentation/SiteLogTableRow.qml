import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Ostrelo

// One entry as a row of the site log table: date, people with their times, total,
// description, photos, the custom values and the row buttons. Highlighted under the pointer
// (fading in over 120 ms); a tap (or Enter) opens the entry, Delete asks to delete it.
FocusScope {
    id: row
    required property int index
    required property string entryId
    required property string day
    required property string weekday
    required property string shortDate
    required property string total
    required property string description
    required property var shifts
    required property var cells
    required property var photos
    required property int photoCount
    property real scrollX: 0
    property real descriptionWidth: 240
    signal openRequested(string entryId)
    signal editRequested(string entryId)
    signal duplicateRequested(string entryId)
    signal deleteRequested(string entryId)
    signal focusRequested()
    signal revealRequested(real x, real width)

    objectName: "siteLogRow_" + entryId
    implicitHeight: Math.max(72, content.implicitHeight + 28)
    Accessible.role: Accessible.Row
    Accessible.name: weekday + ", " + shortDate

    Keys.onReturnPressed: row.openRequested(row.entryId)
    Keys.onEnterPressed: row.openRequested(row.entryId)
    Keys.onDeletePressed: row.deleteRequested(row.entryId)

    // The card's background and sides, the divider below, the highlight.
    Rectangle {
        anchors.fill: parent
        color: Theme.surfaceLowest
    }
    Rectangle {
        objectName: "rowHighlight"
        anchors.fill: parent
        anchors.leftMargin: 1
        anchors.rightMargin: 1
        color: Theme.surfaceHigh
        opacity: hover.hovered ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 120 } }
    }
    Rectangle { width: 1; height: parent.height; color: Theme.outline }
    Rectangle { x: parent.width - 1; width: 1; height: parent.height; color: Theme.outline }
    Rectangle {
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 1
        anchors.rightMargin: 1
        height: 1
        color: Theme.outline
    }
    Rectangle {
        anchors.fill: parent
        anchors.margins: 1
        visible: row.activeFocus
        color: "transparent"
        border.width: 2
        border.color: Theme.primary
    }
    HoverHandler { id: hover }
    // Behind the cells, so that the buttons keep their own clicks.
    MouseArea {
        objectName: "siteLogRowTap"
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: {
            row.focusRequested()
            row.openRequested(row.entryId)
        }
    }

    Item {
        anchors.fill: parent
        anchors.leftMargin: 1
        anchors.rightMargin: 1
        clip: true
        Row {
            id: content
            x: 19 - row.scrollX
            y: 14

            // Date: the day large, the weekday, the short date.
            Column {
                width: 104
                spacing: 2
                Text {
                    objectName: "rowDay"
                    text: row.day
                    font.family: Theme.mono.family
                    font.pixelSize: 24
                    font.weight: Font.DemiBold
                    color: Theme.onSurface
                }
                Text {
                    width: parent.width - 12
                    text: row.weekday
                    font: Theme.bodySmall
                    color: Theme.onSurface
                    elide: Text.ElideRight
                }
                Text {
                    text: row.shortDate
                    font: Theme.bodySmall
                    color: Theme.muted
                }
            }

            // People: per shift the initial, the name, the times and the note.
            Column {
                width: 360
                spacing: 10
                Repeater {
                    model: row.shifts
                    delegate: Column {
                        id: shift
                        required property var modelData
                        width: 348
                        spacing: 2
                        Row {
                            spacing: 8
                            Rectangle {
                                width: 22
                                height: 22
                                radius: height / 2
                                color: Theme.primaryContainer
                                anchors.verticalCenter: parent.verticalCenter
                                Text {
                                    anchors.centerIn: parent
                                    text: shift.modelData.initial
                                    font: Theme.labelSmall
                                    color: Theme.onPrimaryContainer
                                }
                            }
                            Text {
                                objectName: "rowShiftName"
                                width: 318
                                text: shift.modelData.name
                                font: Theme.titleSmall
                                color: Theme.onSurface
                                elide: Text.ElideRight
                                anchors.verticalCenter: parent.verticalCenter
                            }
                        }
                        Text {
                            objectName: "rowShiftTimes"
                            width: parent.width
                            text: shift.modelData.tableLine
                            font.family: Theme.mono.family
                            font.pixelSize: 12
                            color: Theme.muted
                            elide: Text.ElideRight
                        }
                        Text {
                            visible: shift.modelData.hasNote
                            width: parent.width
                            text: shift.modelData.note
                            font: Theme.bodySmall
                            color: Theme.muted
                            wrapMode: Text.Wrap
                        }
                    }
                }
            }

            // Total.
            Text {
                objectName: "rowTotal"
                width: 104
                rightPadding: 12
                text: row.total
                font: Theme.monoStrong
                color: Theme.tertiary
                wrapMode: Text.Wrap
            }

            // Description.
            Text {
                objectName: "rowDescription"
                width: row.descriptionWidth
                rightPadding: 16
                text: row.description
                font: Theme.bodyMedium
                color: Theme.onSurface
                wrapMode: Text.Wrap
                lineHeight: 1.35
            }

            // Photos.
            Item {
                width: 152
                height: Math.max(strip.implicitHeight, noPhotos.implicitHeight)
                PhotoStrip {
                    id: strip
                    photos: row.photos
                    size: 42
                }
                Text {
                    id: noPhotos
                    visible: row.photoCount === 0
                    text: "—"
                    font: Theme.bodyMedium
                    color: Theme.muted
                }
            }

            // The custom columns.
            Repeater {
                model: row.cells
                delegate: Text {
                    required property var modelData
                    objectName: "rowCell"
                    width: 150
                    rightPadding: 12
                    text: modelData.text
                    font: Theme.bodyMedium
                    color: modelData.hasValue ? Theme.onSurface : Theme.muted
                    wrapMode: Text.Wrap
                }
            }

            // The row buttons.
            Row {
                id: actions
                width: 150
                spacing: 6
                SquareIconButton {
                    objectName: "editRow"
                    size: 36
                    iconName: "edit"
                    tooltip: qsTr("Edit row")
                    onActiveFocusChanged: if (activeFocus) row.revealRequested(actions.x, actions.width)
                    onClicked: row.editRequested(row.entryId)
                }
                SquareIconButton {
                    objectName: "duplicateRow"
                    size: 36
                    iconName: "content_copy"
                    tooltip: qsTr("Duplicate row")
                    onActiveFocusChanged: if (activeFocus) row.revealRequested(actions.x, actions.width)
                    onClicked: row.duplicateRequested(row.entryId)
                }
                SquareIconButton {
                    objectName: "deleteRow"
                    size: 36
                    iconName: "delete"
                    iconColor: Theme.error
                    tooltip: qsTr("Delete row")
                    onActiveFocusChanged: if (activeFocus) row.revealRequested(actions.x, actions.width)
                    onClicked: row.deleteRequested(row.entryId)
                }
            }
        }
    }
}
