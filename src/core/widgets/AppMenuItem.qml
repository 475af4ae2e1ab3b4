import QtQuick
import QtQuick.Controls.Basic
import Ostrelo

// One item of an AppMenu: an optional icon and the text; `danger` shows it in the error
// colour (e.g. deleting).
MenuItem {
    id: item
    property string iconName: ""
    // The right this action needs ("manageTeam", "manageRoles", "administer"); empty: any
    // active member may take it. Screens offer the action only to holders of the right.
    property string permission: ""
    property bool danger: false
    readonly property color foreground: danger ? Theme.error : Theme.onSurface
    implicitHeight: 44
    leftPadding: 12
    rightPadding: 16
    font: Theme.bodyMedium
    opacity: enabled ? 1 : 0.45
    Accessible.name: text
    background: Rectangle {
        radius: Theme.radiusItem
        color: item.highlighted || item.down ? Theme.surfaceHigh : "transparent"
        border.width: item.visualFocus ? 2 : 0
        border.color: Theme.primary
    }
    contentItem: Row {
        spacing: 12
        Icon {
            visible: item.iconName.length > 0
            name: item.iconName
            size: 20
            color: item.foreground
            anchors.verticalCenter: parent.verticalCenter
        }
        Text {
            text: item.text
            font: item.font
            color: item.foreground
            anchors.verticalCenter: parent.verticalCenter
        }
    }
}
