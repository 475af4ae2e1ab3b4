import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Ostrelo

// One chip per measuring line, in drawing order: its measurement (tap to change it) and a
// button that deletes the line.
Flickable {
    id: root
    required property var annotation
    // A chip's measurement was tapped: change it.
    signal editLabel(string lineId, string label)
    objectName: "annotatorChips"
    visible: root.annotation.lineCount > 0
    implicitHeight: 40
    contentWidth: chips.implicitWidth
    flickableDirection: Flickable.HorizontalFlick
    boundsBehavior: Flickable.StopAtBounds
    clip: true
    Row {
        id: chips
        spacing: Theme.space8
        Repeater {
            model: root.annotation.lines
            delegate: Rectangle {
                id: chip
                required property var modelData
                required property int index
                objectName: "annotatorChip_" + index
                height: 36
                width: chipRow.implicitWidth + 16
                radius: height / 2
                color: modelData.lineId === root.annotation.selectedId ? Theme.primaryContainer : Theme.surfaceHigh
                border.width: 1
                border.color: Theme.outline
                RowLayout {
                    id: chipRow
                    anchors.centerIn: parent
                    spacing: 4
                    AbstractButton {
                        objectName: "annotatorChipLabel_" + chip.index
                        implicitWidth: Math.max(24, chipText.implicitWidth)
                        implicitHeight: 28
                        Accessible.name: qsTr("Measurement") + " " + chip.modelData.label
                        onClicked: {
                            root.annotation.selectedId = chip.modelData.lineId
                            prompt.openEdit(chip.modelData.lineId, chip.modelData.label)
                        }
                        contentItem: Text {
                            id: chipText
                            text: chip.modelData.label
                            font: Theme.monoStrong
                            color: Theme.onSurface
                            verticalAlignment: Text.AlignVCenter
                        }
                    }
                    AbstractButton {
                        objectName: "annotatorChipDelete_" + chip.index
                        implicitWidth: 24
                        implicitHeight: 24
                        Accessible.name: qsTr("Delete")
                        onClicked: root.annotation.removeLine(chip.modelData.lineId)
                        contentItem: Icon { name: "close"; size: 16; color: Theme.muted }
                    }
                }
            }
        }
    }
}
