import QtQuick
import QtQuick.Controls.Basic

// Stands in for the application while its data file is checked, updated or read, so that a
// long opening shows how far it has come instead of nothing at all.
Window {
    id: window

    required property color surface
    required property color onSurface
    required property color track
    required property color primary
    property string message
    // How much is done, 0 to 1; below 0 while that is not known.
    property real progress: -1

    width: 400
    height: 136
    title: "Ostrelo"
    color: surface

    Column {
        anchors.centerIn: parent
        width: parent.width - 56
        spacing: 16

        Text {
            objectName: "openingMessage"
            width: parent.width
            text: window.message
            color: window.onSurface
            font.pixelSize: 15
            wrapMode: Text.Wrap
        }

        ProgressBar {
            objectName: "openingProgress"
            width: parent.width
            indeterminate: window.progress < 0
            value: Math.max(0, window.progress)
            palette.dark: window.primary
            palette.midlight: window.track
        }
    }
}
