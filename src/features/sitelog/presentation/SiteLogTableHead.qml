import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Ostrelo

// The header row of the site log table, the top of its card: the column titles in
// capitals; each custom column with its menu ("Edit", "Delete column") and, for team
// managers, the "Column" button that adds one. Scrolls sideways with the rows.
Item {
    id: head
    required property SiteLogViewModel vm
    property real scrollX: 0
    property real descriptionWidth: 240
    signal newColumnRequested()
    signal editColumnRequested(var column)
    signal deleteColumnRequested(var column)
    signal revealRequested(real x, real width)
    implicitHeight: 48

    // The card's rounded top edge and its sides.
    Item {
        anchors.fill: parent
        clip: true
        Rectangle {
            width: parent.width
            height: parent.height + Theme.radiusCard
            radius: Theme.radiusCard
            color: Theme.surfaceHigh
            border.width: 1
            border.color: Theme.outline
        }
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: Theme.outline
    }

    Item {
        anchors.fill: parent
        anchors.leftMargin: 1
        anchors.rightMargin: 1
        clip: true
        Row {
            id: cells
            x: 19 - head.scrollX
            height: parent.height

            component HeadText: Text {
                height: cells.height
                verticalAlignment: Text.AlignVCenter
                font: Theme.labelSmall
                color: Theme.muted
                elide: Text.ElideRight
                rightPadding: 12
            }

            HeadText { objectName: "headDate"; width: 104; text: qsTr("Date").toUpperCase() }
            HeadText { width: 360; text: qsTr("People & working hours").toUpperCase() }
            HeadText { width: 104; text: qsTr("Total").toUpperCase() }
            HeadText { width: head.descriptionWidth; text: qsTr("Description of the work").toUpperCase() }
            HeadText {
                width: 152
                // The first word of the editor's photo label.
                text: qsTr("Photos (as many as you like)").split(" ")[0].toUpperCase()
            }
            Repeater {
                model: head.vm.rows.columns
                delegate: Item {
                    id: columnHead
                    required property var modelData
                    objectName: "columnHead_" + modelData.label
                    width: 150
                    height: cells.height
                    RowLayout {
                        anchors.fill: parent
                        anchors.rightMargin: 8
                        spacing: 2
                        HeadText {
                            Layout.fillWidth: true
                            text: columnHead.modelData.label.toUpperCase()
                            rightPadding: 0
                        }
                        AbstractButton {
                            id: columnMenuButton
                            objectName: "columnMenu_" + columnHead.modelData.label
                            property string permission: "manageTeam"
                            visible: head.vm.header.canManageTeam
                            Layout.preferredWidth: 28
                            Layout.preferredHeight: 28
                            hoverEnabled: true
                            ToolTip.visible: hovered
                            ToolTip.text: qsTr("Column")
                            Accessible.name: qsTr("Column") + " " + columnHead.modelData.label
                            onActiveFocusChanged: if (activeFocus) head.revealRequested(columnHead.x, columnHead.width)
                            onClicked: columnMenu.popup(columnMenuButton, 0, columnMenuButton.height + 4)
                            background: Rectangle {
                                radius: Theme.radiusItem
                                color: columnMenuButton.hovered || columnMenuButton.down ? Theme.surfaceLowest : "transparent"
                                border.width: columnMenuButton.visualFocus ? 2 : 0
                                border.color: Theme.primary
                            }
                            contentItem: Icon { name: "more_vert"; size: 18; color: Theme.muted }
                            AppMenu {
                                id: columnMenu
                                AppMenuItem {
                                    objectName: "columnMenuEdit"
                                    iconName: "edit"
                                    text: qsTr("Edit")
                                    onTriggered: head.editColumnRequested(columnHead.modelData)
                                }
                                AppMenuItem {
                                    objectName: "columnMenuDelete"
                                    iconName: "delete"
                                    danger: true
                                    text: qsTr("Delete column")
                                    onTriggered: head.deleteColumnRequested(columnHead.modelData)
                                }
                            }
                        }
                    }
                }
            }
            Item {
                id: actionsHead
                width: 150
                height: cells.height
                AppButton {
                    objectName: "newColumnButton"
                    permission: "manageTeam"
                    visible: head.vm.header.canManageTeam
                    anchors.verticalCenter: parent.verticalCenter
                    kind: "outlined"
                    iconName: "add"
                    text: qsTr("Column")
                    implicitHeight: 34
                    leftPadding: 10
                    rightPadding: 12
                    onActiveFocusChanged: if (activeFocus) head.revealRequested(actionsHead.x, actionsHead.width + 20)
                    onClicked: head.newColumnRequested()
                }
            }
        }
    }
}
