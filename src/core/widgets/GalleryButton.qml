import QtQuick
import QtQuick.Controls.Basic
import Ostrelo

// A round icon button on the dark gallery backdrop.
AbstractButton {
    id: control
    property string iconName
    property string label
    implicitWidth: 44
    implicitHeight: 44
    hoverEnabled: true
    focusPolicy: Qt.NoFocus
    Accessible.name: label
    ToolTip.visible: hovered && label.length > 0
    ToolTip.text: label
    ToolTip.delay: 600
    background: Rectangle {
        radius: width / 2
        color: control.down ? Theme.photoControlPressed : control.hovered ? Theme.photoControlHovered
                                                                       : Theme.photoControl
    }
    contentItem: Icon {
        name: control.iconName
        size: 26
        color: Theme.onPhoto
    }
}
