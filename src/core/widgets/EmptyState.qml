import QtQuick
import QtQuick.Layouts
import Ostrelo

// Centred: an icon in a circle, a title, a muted message and an optional action.
Item {
    id: root
    property string icon: "inbox"
    property string title: ""
    property string message: ""
    property string actionText: ""
    // The right the action needs (see AppButton.permission).
    property string actionPermission: ""
    property string actionIcon: ""
    property string actionKind: "filled"
    signal action()
    implicitHeight: column.implicitHeight + 32
    implicitWidth: 420

    ColumnLayout {
        id: column
        anchors.centerIn: parent
        width: Math.min(420, root.width - 32)
        spacing: Theme.space12
        Rectangle {
            Layout.alignment: Qt.AlignHCenter
            width: 64
            height: 64
            radius: height / 2
            color: Theme.surfaceHigh
            Icon {
                anchors.centerIn: parent
                name: root.icon
                size: 30
                color: Theme.muted
            }
        }
        AppText {
            objectName: "emptyTitle"
            Layout.fillWidth: true
            visible: root.title.length > 0
            horizontalAlignment: Text.AlignHCenter
            text: root.title
            font: Theme.titleMedium
        }
        AppText {
            objectName: "emptyMessage"
            Layout.fillWidth: true
            visible: root.message.length > 0
            horizontalAlignment: Text.AlignHCenter
            text: root.message
            color: Theme.muted
        }
        AppButton {
            objectName: "emptyAction"
            Layout.alignment: Qt.AlignHCenter
            visible: root.actionText.length > 0
            kind: root.actionKind
            text: root.actionText
            permission: root.actionPermission
            iconName: root.actionIcon
            onClicked: root.action()
        }
    }
}
