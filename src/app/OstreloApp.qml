import QtQuick
import QtQuick.Controls.Basic
import Ostrelo

// The root view: the window, the theme and the screen of the current location, inside the
// shell or filling the window.
ApplicationWindow {
    id: window
    objectName: "ostreloApp"
    title: "Ostrelo"
    width: 1280
    height: 800
    visible: true
    color: Theme.surface
    font: Theme.bodyMedium

    CurrentRoute { id: current }
    RefreshOnResume {
        anchors.fill: parent
        // One binding for both, so that the frame is made once, for the settled location
        // (not first for the location before it).
        Loader {
            anchors.fill: parent
            sourceComponent: !current.settled ? null : current.inShell ? shellFrame : fullWindow
        }
    }
    // A stored session that takes a while to come back (the hosted service far away) shows
    // that something is happening; a quick one never shows this.
    Timer {
        id: slowStart
        interval: 400
        running: !current.settled
    }
    Loader {
        anchors.centerIn: parent
        active: !current.settled && !slowStart.running
        sourceComponent: BusyIndicator { running: true }
    }
    Component {
        id: shellFrame
        AppShell { page: Component { RouterPage {} } }
    }
    Component {
        id: fullWindow
        RouterPage {}
    }
}
