import QtQuick
import QtQuick.Controls.Basic
import Ostrelo

// A chip that is either selected (secondary container) or not (outlined).
AbstractButton {
    id: control
    property bool selected: false
    implicitHeight: 36
    implicitWidth: label.implicitWidth + 28
    background: Rectangle {
        radius: Theme.radiusChip
        color: control.selected ? Theme.primaryContainer : Theme.surfaceLowest
        border.width: control.selected ? 0 : 1
        border.color: Theme.outline
    }
    contentItem: Text {
        id: label
        text: control.text
        font: Theme.labelLarge
        color: control.selected ? Theme.onPrimaryContainer : Theme.onSurface
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
