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
        color: control.down ? Qt.rgba(1, 1, 1, 0.28) : control.hovered ? Qt.rgba(1, 1, 1, 0.2)
                                                                       : Qt.rgba(1, 1, 1, 0.12)
    }
    contentItem: Icon {
        name: control.iconName
        size: 26
        color: "white"
    }
}
