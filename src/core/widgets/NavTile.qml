import QtQuick
import QtQuick.Controls.Basic
import Ostrelo

// One navigation entry of the rail and the "More" sheet: icon and label, highlighted when
// current.
AbstractButton {
    id: control
    property string iconName
    property bool current: false
    implicitHeight: 44
    hoverEnabled: true
    background: Rectangle {
        radius: Theme.radiusButton
        color: control.current ? Theme.primaryContainer
             : control.hovered ? Theme.surfaceHigh : "transparent"
    }
    contentItem: Row {
        spacing: Theme.space12
        leftPadding: Theme.space12
        Icon {
            name: control.iconName
            size: 20
            color: control.current ? Theme.onPrimaryContainer : Theme.muted
            anchors.verticalCenter: parent.verticalCenter
        }
        Text {
            text: control.text
            font: control.current ? Theme.titleSmall : Theme.bodyMedium
            color: control.current ? Theme.onPrimaryContainer : Theme.onSurface
            anchors.verticalCenter: parent.verticalCenter
        }
    }
}
