import QtQuick
import Ostrelo

// The keyboard focus mark around a control: a primary-coloured ring just outside it, shown
// while `shown` (bind it to the control's visualFocus).
Rectangle {
    property bool shown: false
    property real cornerRadius: Theme.radiusButton
    anchors.fill: parent
    anchors.margins: -3
    radius: cornerRadius + 3
    color: "transparent"
    border.width: 2
    border.color: Theme.primary
    visible: shown
}
