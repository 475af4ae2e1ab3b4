import QtQuick
import QtQuick.Layouts
import Ostrelo

// The navigation sections as titled groups of tiles.
ColumnLayout {
    id: root
    property var sections: []
    signal chosen(string route)
    spacing: 4
    Repeater {
        model: root.sections
        ColumnLayout {
            required property var modelData
            Layout.fillWidth: true
            spacing: 2
            Text {
                visible: modelData.title.length > 0
                Layout.topMargin: 12
                Layout.leftMargin: 12
                Layout.bottomMargin: 4
                text: modelData.title
                font: Theme.labelSmall
                color: Theme.muted
            }
            Repeater {
                model: modelData.items
                NavTile {
                    required property var modelData
                    objectName: "nav_" + modelData.route
                    Layout.fillWidth: true
                    iconName: modelData.icon
                    text: modelData.label
                    current: modelData.current
                    onClicked: root.chosen(modelData.route)
                }
            }
        }
    }
}
