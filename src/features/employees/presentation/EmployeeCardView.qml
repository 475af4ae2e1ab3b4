import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Ostrelo

// One employee: avatar, name, e-mail, pills and — for team managers — the actions (role
// menu, hours report, invitation, active switch, edit). Tapping the card opens the report.
AppCard {
    id: card
    required property string employeeId
    required property string name
    required property string email
    required property string initial
    required property string role
    required property bool hasAccount
    required property bool isActive
    required property bool canChangeRole
    property bool canManage: false
    property bool compact: false
    signal report()
    signal invite()
    signal edit()
    signal activeToggled(bool active)
    signal changeRole()
    objectName: "employeeCard_" + name

    // Behind the content, so that the buttons on the card keep their own clicks.
    MouseArea {
        objectName: "employeeCardTap_" + card.name
        parent: card
        anchors.fill: parent
        z: -1
        cursorShape: Qt.PointingHandCursor
        onClicked: card.report()
    }

    ColumnLayout {
        width: parent.width
        spacing: 10
        RowLayout {
            Layout.fillWidth: true
            spacing: 12
            Rectangle {
                width: 40
                height: 40
                radius: height / 2
                color: Theme.primaryContainer
                AppText {
                    anchors.centerIn: parent
                    text: card.initial
                    font: Theme.titleMedium
                    color: Theme.onPrimaryContainer
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 0
                AppText {
                    Layout.fillWidth: true
                    text: card.name
                    font: Theme.titleSmall
                    elide: Text.ElideRight
                    wrapMode: Text.NoWrap
                }
                AppText {
                    Layout.fillWidth: true
                    visible: card.email.length > 0
                    text: card.email
                    font: Theme.bodySmall
                    color: Theme.muted
                    elide: Text.ElideRight
                    wrapMode: Text.NoWrap
                }
            }
            Loader {
                active: card.canManage && !card.compact
                visible: active
                sourceComponent: actions
            }
        }
        Flow {
            Layout.fillWidth: true
            visible: card.canManage || card.hasAccount
            spacing: 6
            AppPill {
                visible: card.role.length > 0
                label: card.role === "foreman" ? qsTr("Foreman") : qsTr("Worker")
                tone: "accent"
            }
            AppPill {
                objectName: "canSignIn_" + card.name
                visible: card.hasAccount
                label: qsTr("Can sign in")
                icon: "key"
                tone: "success"
            }
            AppPill {
                objectName: "inactive_" + card.name
                visible: !card.isActive
                label: qsTr("Inactive")
            }
        }
        Loader {
            Layout.alignment: Qt.AlignRight
            active: card.canManage && card.compact
            visible: active
            sourceComponent: actions
        }
    }

    Component {
        id: actions
        RowLayout {
            spacing: 6
            SquareIconButton {
                id: roleButton
                objectName: "roleMenu_" + card.name
                permission: "manageRoles"
                visible: card.canChangeRole
                size: 40
                iconName: "manage_accounts"
                tooltip: qsTr("Foreman")
                onClicked: roleMenu.open()
                Menu {
                    id: roleMenu
                    y: roleButton.height
                    MenuItem {
                        objectName: "roleMenuItem"
                        text: card.role === "foreman" ? qsTr("Make worker") : qsTr("Make foreman")
                        onTriggered: card.changeRole()
                    }
                }
            }
            SquareIconButton {
                objectName: "hoursReport_" + card.name
                size: 40
                iconName: "bar_chart"
                tooltip: qsTr("Hours report")
                onClicked: card.report()
            }
            SquareIconButton {
                objectName: "invite_" + card.name
                permission: "manageTeam"
                size: 40
                iconName: "forward_to_inbox"
                tooltip: qsTr("Send invitation")
                onClicked: card.invite()
            }
            ThemedSwitch {
                objectName: "active_" + card.name
                property string permission: "manageTeam"
                checked: card.isActive
                onToggled: {
                    card.activeToggled(checked)
                    checked = Qt.binding(() => card.isActive)
                }
            }
            SquareIconButton {
                objectName: "editEmployee_" + card.name
                permission: "manageTeam"
                size: 40
                iconName: "edit"
                tooltip: qsTr("Edit employee")
                onClicked: card.edit()
            }
        }
    }
}
