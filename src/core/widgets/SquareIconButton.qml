import QtQuick
import QtQuick.Controls.Basic
import Ostrelo

// A square 44×44 button with an outline and an icon; `selected` shows it chosen (e.g. an
// open panel), `iconColor` tints the icon (e.g. the error colour for deleting).
AbstractButton {
    id: control
    property string iconName: ""
    // The right this action needs ("manageTeam", "manageRoles", "administer"); empty: any
    // active member may take it. Screens offer the action only to holders of the right.
    property string permission: ""
    property string tooltip: ""
    property real size: 44
    property bool selected: false
    property color iconColor: selected ? Theme.onPrimaryContainer : Theme.onSurface
    implicitWidth: size
    implicitHeight: size
    hoverEnabled: true
    ToolTip.visible: tooltip.length > 0 && hovered
    ToolTip.text: tooltip
    Keys.onReturnPressed: control.clicked()
    Keys.onEnterPressed: control.clicked()
    Accessible.name: tooltip
    background: Rectangle {
        radius: Theme.radiusButton
        color: control.selected ? Theme.primaryContainer
             : control.down || control.hovered ? Theme.surfaceHigh : Theme.surfaceLowest
        border.color: control.selected ? Theme.primary : Theme.outline
        border.width: 1
        FocusRing { shown: control.visualFocus }
    }
    contentItem: Icon {
        name: control.iconName
        size: 20
        color: control.iconColor
        opacity: control.enabled ? 1 : 0.4
    }
}
