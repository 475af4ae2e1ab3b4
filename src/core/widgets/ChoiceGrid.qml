import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Ostrelo

// Tiles of an icon and a label, three per row from 460 wide, else two; the chosen one is
// outlined in the accent colour. Tapping a tile chooses it (a choice is changed, never
// removed). `options` is a list of { label, icon }; `chosen` the chosen label.
GridLayout {
    id: root
    property var options: []
    property string chosen: ""
    property string namePrefix: "choice"
    signal choose(string label)
    columns: width >= 460 ? 3 : 2
    columnSpacing: Theme.space8
    rowSpacing: Theme.space8

    Repeater {
        model: root.options
        AbstractButton {
            id: tile
            required property var modelData
            readonly property bool selected: modelData.label === root.chosen
            objectName: root.namePrefix + "_" + modelData.label
            Layout.fillWidth: true
            Layout.preferredWidth: 100
            implicitHeight: 84
            hoverEnabled: true
            checkable: false
            Accessible.role: Accessible.RadioButton
            Accessible.name: modelData.label
            Accessible.checked: selected
            onClicked: root.choose(modelData.label)
            background: Rectangle {
                radius: Theme.radiusCard
                color: tile.selected ? Theme.primaryContainer
                                     : tile.hovered ? Theme.surfaceHigh : Theme.surfaceLowest
                border.width: tile.selected ? 2 : 1
                border.color: tile.selected ? Theme.primary : Theme.outline
                FocusRing { shown: tile.visualFocus; cornerRadius: Theme.radiusCard }
            }
            contentItem: ColumnLayout {
                spacing: 6
                Icon {
                    Layout.alignment: Qt.AlignHCenter
                    name: tile.modelData.icon
                    size: 26
                    color: tile.selected ? Theme.primary : Theme.muted
                }
                Text {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    text: tile.modelData.label
                    font: Theme.labelLarge
                    color: Theme.onSurface
                    wrapMode: Text.Wrap
                }
            }
        }
    }
}
