import QtQuick
import QtQuick.Controls.Basic
import Ostrelo

// A square 44×44 button with an outline and an icon.
AbstractButton {
    id: control
    property string iconName: ""
    property string tooltip: ""
    property real size: 44
    implicitWidth: size
    implicitHeight: size
    hoverEnabled: true
    ToolTip.visible: tooltip.length > 0 && hovered
    ToolTip.text: tooltip
    Keys.onReturnPressed: control.clicked()
    Keys.onEnterPressed: control.clicked()
    background: Rectangle {
        radius: Theme.radiusButton
        color: control.down ? Theme.surfaceHigh : Theme.surfaceLowest
        border.color: Theme.outline
        border.width: 1
        FocusRing { shown: control.visualFocus }
    }
    contentItem: Icon {
        name: control.iconName
        size: 20
        opacity: control.enabled ? 1 : 0.4
    }
}
