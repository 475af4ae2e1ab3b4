import QtQuick
import QtQuick.Controls.Basic
import Ostrelo

// An on/off switch in the theme's colours.
Switch {
    id: control
    padding: 0
    implicitWidth: text.length > 0 ? contentItem.implicitWidth : indicator.implicitWidth
    implicitHeight: 40
    indicator: Rectangle {
        implicitWidth: 44
        implicitHeight: 26
        x: control.leftPadding
        y: (control.height - height) / 2
        radius: height / 2
        color: control.checked ? Theme.primary : Theme.surfaceHigh
        border.width: control.checked ? 0 : 1
        border.color: Theme.outline
        opacity: control.enabled ? 1 : 0.5
        Rectangle {
            x: control.checked ? parent.width - width - 3 : 3
            anchors.verticalCenter: parent.verticalCenter
            width: 20
            height: 20
            radius: height / 2
            color: control.checked ? Theme.onPrimary : Theme.muted
            Behavior on x { NumberAnimation { duration: 120 } }
        }
    }
    contentItem: Text {
        leftPadding: control.text.length > 0 ? control.indicator.width + 10 : 0
        text: control.text
        font: Theme.bodyMedium
        color: Theme.onSurface
        verticalAlignment: Text.AlignVCenter
    }
}
