import QtQuick
import QtQuick.Layouts
import Ostrelo

// Shown for every location the route table does not know.
Item {
    objectName: "notFoundScreen"
    Rectangle { width: parent.width; height: 56; color: Theme.surface } // the empty app bar
    ColumnLayout {
        anchors.centerIn: parent
        spacing: 12
        Icon { Layout.alignment: Qt.AlignHCenter; name: "explore_off"; size: 48; color: Theme.muted }
        AppText { objectName: "notFoundText"; Layout.alignment: Qt.AlignHCenter; text: qsTr("This page does not exist.") }
        AppButton {
            objectName: "goHome"
            Layout.alignment: Qt.AlignHCenter
            kind: "text"
            text: qsTr("Go home")
            onClicked: Navigator.open("home")
        }
    }
}
