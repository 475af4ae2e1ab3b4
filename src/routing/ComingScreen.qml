import QtQuick
import QtQuick.Layouts
import Ostrelo

// The titled page of a screen that is not built yet.
PageBody {
    id: root
    objectName: "comingScreen"
    CurrentRoute { id: current }
    ColumnLayout {
        anchors.fill: parent
        spacing: 24
        PageHeader { Layout.fillWidth: true; title: current.title }
        EmptyState {
            Layout.fillWidth: true
            Layout.fillHeight: true
            icon: "construction"
            message: qsTr("This part of Ostrelo is being built.")
        }
    }
}
