import QtQuick
import Ostrelo

// The navigation sections as titled groups of tiles. (Positioners rather than layouts: the
// groups are rebuilt whenever the sections change.)
Column {
    id: root
    property var sections: []
    signal chosen(string route)
    spacing: 4
    Repeater {
        model: root.sections
        Column {
            required property var modelData
            width: root.width
            spacing: 2
            Item {
                visible: modelData.title.length > 0
                width: parent.width
                height: 32
                Text {
                    x: 12
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 6
                    text: modelData.title
                    font: Theme.labelSmall
                    color: Theme.muted
                }
            }
            Repeater {
                model: modelData.items
                NavTile {
                    required property var modelData
                    objectName: "nav_" + modelData.route
                    width: root.width
                    iconName: modelData.icon
                    text: modelData.label
                    current: modelData.current
                    onClicked: root.chosen(modelData.route)
                }
            }
        }
    }
}
