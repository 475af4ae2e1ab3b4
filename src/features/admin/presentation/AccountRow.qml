import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Ostrelo

// One account: its role as an avatar, name (and "Your account" on the own row), address and
// foreman, the role chip, a pill while it waits or is blocked, and its menu. Narrow, the
// chips and the menu move under the name.
Rectangle {
    id: row
    required property var modelData
    required property var panelModel
    signal setPassword(string id)
    signal deleteAccount(string id)
    readonly property bool own: modelData.own
    readonly property bool wide: width >= 560
    objectName: "accountRow_" + modelData.email
    implicitHeight: grid.implicitHeight + 2 * Theme.space12
    radius: Theme.radiusCard
    color: modelData.role === "admin" ? Theme.primaryContainer : Theme.surfaceLowest
    border.width: 1
    border.color: Theme.outline

    GridLayout {
        id: grid
        anchors.fill: parent
        anchors.margins: Theme.space12
        columns: row.wide ? 3 : 2
        columnSpacing: Theme.space12
        rowSpacing: Theme.space8

        Rectangle {
            Layout.alignment: Qt.AlignTop
            implicitWidth: 40
            implicitHeight: 40
            radius: height / 2
            color: Theme.surfaceHigh
            Icon {
                anchors.centerIn: parent
                name: row.modelData.role === "admin" ? "shield" : row.modelData.role === "foreman" ? "engineering" : "person"
                color: Theme.primary
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Flow {
                Layout.fillWidth: true
                spacing: Theme.space8
                AppText { text: row.modelData.fullName; font: Theme.titleSmall }
                AppPill { visible: row.own; label: qsTr("Your account"); tone: "accent" }
            }
            AppText {
                Layout.fillWidth: true
                text: row.modelData.detail
                color: Theme.muted
                elide: Text.ElideRight
            }
        }
        RowLayout {
            Layout.columnSpan: row.wide ? 1 : 2
            Layout.alignment: row.wide ? Qt.AlignRight | Qt.AlignVCenter : Qt.AlignLeft
            spacing: Theme.space8
            AppPill { objectName: "roleChip"; label: row.modelData.roleLabel }
            AppPill {
                visible: row.modelData.status !== "active"
                label: row.modelData.status === "blocked" ? qsTr("Blocked") : qsTr("Waiting")
                tone: row.modelData.status === "blocked" ? "danger" : "accent"
            }
            SquareIconButton {
                id: menuButton
                objectName: "accountMenu_" + row.modelData.email
                iconName: "more_vert"
                tooltip: qsTr("More")
                permission: "administer"
                onClicked: menu.popup(menuButton, 0, menuButton.height)
            }
        }
    }

    AppMenu {
        id: menu
        AppMenuItem {
            objectName: "switchRole"
            text: row.modelData.role === "foreman" ? qsTr("Make worker") : qsTr("Make foreman")
            enabled: !row.own
            onTriggered: row.panelModel.switchRole(row.modelData.id)
        }
        AppMenuItem {
            objectName: "approve"
            text: row.modelData.status === "blocked" ? qsTr("Unblock") : qsTr("Approve")
            visible: !row.own && row.modelData.status !== "active"
            height: visible ? implicitHeight : 0
            onTriggered: row.panelModel.setActive(row.modelData.id, true)
        }
        AppMenuItem {
            objectName: "block"
            text: qsTr("Block")
            visible: !row.own && row.modelData.status === "active"
            height: visible ? implicitHeight : 0
            onTriggered: row.panelModel.setActive(row.modelData.id, false)
        }
        AppMenuItem {
            objectName: "setPassword"
            text: qsTr("Set password")
            onTriggered: row.setPassword(row.modelData.id)
        }
        AppMenuItem {
            objectName: "sendCode"
            text: qsTr("Send sign-in code")
            onTriggered: row.panelModel.sendSignInCode(row.modelData.email)
        }
        AppMenuItem {
            objectName: "deleteAccount"
            text: qsTr("Delete account")
            danger: true
            enabled: !row.own
            onTriggered: row.deleteAccount(row.modelData.id)
        }
    }
}
