import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Ostrelo

// One entry as a card: the day badge, weekday and date, the total time and the row menu;
// one block per shift; the description; the custom values as pills; the photos. Tapping the
// card (or Enter) opens the entry; Delete asks to delete it.
FocusScope {
    id: card
    required property int index
    required property string entryId
    required property string day
    required property string weekday
    required property string shortDate
    required property string total
    required property string description
    required property bool hasDescription
    required property var shifts
    required property var pills
    required property var photos
    required property int photoCount
    signal openRequested(string entryId)
    signal editRequested(string entryId)
    signal duplicateRequested(string entryId)
    signal deleteRequested(string entryId)
    signal focusRequested()

    objectName: "siteLogCard_" + entryId
    implicitHeight: frame.implicitHeight
    Accessible.role: Accessible.ListItem
    Accessible.name: weekday + ", " + shortDate

    Keys.onReturnPressed: card.openRequested(card.entryId)
    Keys.onEnterPressed: card.openRequested(card.entryId)
    Keys.onDeletePressed: card.deleteRequested(card.entryId)

    AppCard {
        id: frame
        width: parent.width
        implicitHeight: content.implicitHeight + 2 * padding
        borderColor: card.activeFocus ? Theme.primary : Theme.outline

        // Behind the content, so that the buttons on the card keep their own clicks.
        MouseArea {
            objectName: "siteLogCardTap"
            parent: frame
            anchors.fill: parent
            z: -1
            cursorShape: Qt.PointingHandCursor
            onClicked: {
                card.focusRequested()
                card.openRequested(card.entryId)
            }
        }

        ColumnLayout {
            id: content
            width: parent.width
            spacing: Theme.space12

            // Head: day badge, weekday and date, total, menu.
            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.space12
                Rectangle {
                    Layout.preferredWidth: 46
                    Layout.preferredHeight: 46
                    radius: Theme.radiusButton
                    color: Theme.primaryContainer
                    Text {
                        anchors.centerIn: parent
                        text: card.day
                        font: Theme.monoStrong
                        color: Theme.onPrimaryContainer
                        scale: 1.2
                    }
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 0
                    AppText {
                        objectName: "cardWeekday"
                        Layout.fillWidth: true
                        text: card.weekday
                        font: Theme.titleSmall
                        elide: Text.ElideRight
                        wrapMode: Text.NoWrap
                    }
                    AppText {
                        objectName: "cardDate"
                        Layout.fillWidth: true
                        text: card.shortDate
                        font: Theme.bodySmall
                        color: Theme.muted
                        wrapMode: Text.NoWrap
                    }
                }
                AppPill {
                    objectName: "cardTotal"
                    tone: "success"
                    icon: "schedule"
                    monospace: true
                    label: card.total
                }
                SquareIconButton {
                    id: moreButton
                    objectName: "cardMenu"
                    size: 40
                    iconName: "more_vert"
                    tooltip: qsTr("More")
                    onClicked: rowMenu.popup(moreButton, 0, moreButton.height + 4)
                    AppMenu {
                        id: rowMenu
                        AppMenuItem {
                            objectName: "cardEditRow"
                            iconName: "edit"
                            text: qsTr("Edit row")
                            onTriggered: card.editRequested(card.entryId)
                        }
                        AppMenuItem {
                            objectName: "cardDuplicateRow"
                            iconName: "content_copy"
                            text: qsTr("Duplicate row")
                            onTriggered: card.duplicateRequested(card.entryId)
                        }
                        AppMenuItem {
                            objectName: "cardDeleteRow"
                            iconName: "delete"
                            danger: true
                            text: qsTr("Delete row")
                            onTriggered: card.deleteRequested(card.entryId)
                        }
                    }
                }
            }

            // One block per shift.
            Repeater {
                model: card.shifts
                delegate: Rectangle {
                    id: block
                    required property var modelData
                    Layout.fillWidth: true
                    implicitHeight: shiftColumn.implicitHeight + 2 * Theme.space12
                    radius: Theme.radiusButton
                    color: Theme.surfaceHigh
                    ColumnLayout {
                        id: shiftColumn
                        anchors.fill: parent
                        anchors.margins: Theme.space12
                        spacing: 2
                        RowLayout {
                            Layout.fillWidth: true
                            AppText {
                                objectName: "cardShiftName"
                                Layout.fillWidth: true
                                text: block.modelData.name
                                font: Theme.titleSmall
                                elide: Text.ElideRight
                                wrapMode: Text.NoWrap
                            }
                            Text {
                                text: block.modelData.duration
                                font: Theme.monoStrong
                                color: Theme.onSurface
                            }
                        }
                        Text {
                            objectName: "cardShiftTimes"
                            Layout.fillWidth: true
                            text: block.modelData.cardLine
                            font.family: Theme.mono.family
                            font.pixelSize: 12
                            color: Theme.muted
                            elide: Text.ElideRight
                        }
                        AppText {
                            Layout.fillWidth: true
                            visible: block.modelData.hasNote
                            text: block.modelData.note
                            font: Theme.bodySmall
                            color: Theme.muted
                        }
                    }
                }
            }

            // The description.
            RowLayout {
                visible: card.hasDescription
                Layout.fillWidth: true
                spacing: Theme.space8
                Icon {
                    Layout.alignment: Qt.AlignTop
                    name: "notes"
                    size: 18
                    color: Theme.muted
                }
                AppText {
                    objectName: "cardDescription"
                    Layout.fillWidth: true
                    text: card.description
                }
            }

            // The custom values.
            Flow {
                visible: card.pills.length > 0
                Layout.fillWidth: true
                spacing: 6
                Repeater {
                    model: card.pills
                    AppPill {
                        required property string modelData
                        objectName: "cardPill"
                        label: modelData
                        width: Math.min(implicitWidth, content.width)
                    }
                }
            }

            // The photos.
            PhotoGrid {
                visible: card.photoCount > 0
                Layout.fillWidth: true
                tileSize: 64
                photos: card.photos
            }
        }
    }
}
