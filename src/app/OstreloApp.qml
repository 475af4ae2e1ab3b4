import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Ostrelo

// The root view: the application window with its title and the current screen.
ApplicationWindow {
    id: window
    objectName: "ostreloApp"
    title: "Ostrelo"
    width: 1280
    height: 800
    visible: true
    color: "#F6F5F2"

    font.family: "Inter"

    StartView {
        anchors.fill: parent
    }
}
