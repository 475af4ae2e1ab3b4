import QtQuick
import QtQuick.Controls.Basic
import Ostrelo

// The search field of lists and filters: a search icon before the hint, the field colours and
// radius, and a primary two-pixel border while it has the focus.
TextField {
    id: field
    implicitHeight: 44
    placeholderTextColor: Theme.muted
    color: Theme.onSurface
    font: Theme.bodyMedium
    leftPadding: 36
    rightPadding: Theme.space12
    selectByMouse: true
    Icon {
        name: "search"
        size: 18
        color: Theme.muted
        x: 10
        anchors.verticalCenter: parent.verticalCenter
    }
    background: Rectangle {
        radius: Theme.radiusField
        color: Theme.surfaceLowest
        border.width: field.activeFocus ? 2 : 1
        border.color: field.activeFocus ? Theme.primary : Theme.outline
    }
}
