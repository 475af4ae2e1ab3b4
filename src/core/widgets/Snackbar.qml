import QtQuick
import Ostrelo

// A short message at the bottom of the window; a new message replaces the visible one.
Rectangle {
    id: root
    objectName: "snackbar"
    property string text: ""
    function show(message) {
        text = message
        visible = true
        hideTimer.restart()
    }
    function dismiss() { visible = false }
    visible: false
    z: 100
    radius: Theme.radiusButton
    color: Theme.inverseSurface
    width: Math.min(560, parent.width - 2 * Theme.space16)
    height: label.implicitHeight + 28
    anchors.horizontalCenter: parent.horizontalCenter
    anchors.bottom: parent.bottom
    anchors.bottomMargin: Theme.space24
    Text {
        id: label
        objectName: "snackbarText"
        anchors.fill: parent
        anchors.margins: 14
        text: root.text
        wrapMode: Text.Wrap
        font: Theme.bodyMedium
        color: Theme.onInverseSurface
        verticalAlignment: Text.AlignVCenter
    }
    Timer { id: hideTimer; interval: 4000; onTriggered: root.visible = false }
}
