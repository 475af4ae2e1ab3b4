import QtQuick
import QtQuick.Controls.Basic
import Ostrelo

// The application's button: "filled" (primary), "outlined" or "text"; at least 48 high,
// radius 12, 15-point semi-bold label; `busy` shows a small spinner instead of the label.
Button {
    id: control
    property string kind: "filled"
    // The right this action needs ("manageTeam", "manageRoles", "administer"); empty: any
    // active member may take it. Screens offer the action only to holders of the right.
    property string permission: ""
    property string iconName: ""
    property bool busy: false
    readonly property color foreground: kind === "filled" ? Theme.onPrimary
                                      : kind === "danger" ? Theme.error : Theme.primary
    implicitHeight: 48
    leftPadding: kind === "text" ? Theme.space12 : 20
    rightPadding: leftPadding
    font: Theme.buttonLabel
    hoverEnabled: true
    opacity: enabled ? 1 : 0.5
    // Enter activates a focused button, as Space does.
    Keys.onReturnPressed: control.clicked()
    Keys.onEnterPressed: control.clicked()
    background: Rectangle {
        radius: Theme.radiusButton
        color: control.kind === "filled" ? (control.down ? Qt.darker(Theme.primary, 1.15) : Theme.primary)
             : control.down || control.hovered ? Theme.surfaceHigh : "transparent"
        border.width: control.kind === "outlined" ? 1 : 0
        border.color: Theme.outline
        FocusRing { shown: control.visualFocus }
    }
    contentItem: Item {
        implicitWidth: row.implicitWidth
        implicitHeight: row.implicitHeight
        Row {
            id: row
            anchors.centerIn: parent
            spacing: Theme.space8
            visible: !control.busy
            Icon {
                visible: control.iconName.length > 0
                name: control.iconName
                color: control.foreground
                size: 18
                anchors.verticalCenter: parent.verticalCenter
            }
            Text {
                text: control.text
                font: control.font
                color: control.foreground
                anchors.verticalCenter: parent.verticalCenter
            }
        }
        BusyIndicator {
            anchors.centerIn: parent
            visible: control.busy
            running: visible
            width: 22
            height: 22
        }
    }
}
