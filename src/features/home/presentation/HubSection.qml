import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Ostrelo

// A list of the latest of something on the worker's hub: a title with "Open" and up to three
// tiles (the first column in the monospace style, the value in the accent colour). Tapping
// the button or a tile opens `route`.
AppCard {
    id: section
    property string title: ""
    property var rows: []
    property string route: ""
    implicitHeight: column.implicitHeight + 2 * padding

    ColumnLayout {
        id: column
        width: section.width - 2 * section.padding
        spacing: Theme.space8
        RowLayout {
            Layout.fillWidth: true
            AppText {
                Layout.fillWidth: true
                text: section.title
                font: Theme.titleSmall
            }
            AppButton {
                objectName: section.objectName + "Open"
                kind: "text"
                text: qsTr("Open")
                onClicked: Navigator.open(section.route)
            }
        }
        Repeater {
            model: section.rows
            Rectangle {
                id: tile
                required property var modelData
                Layout.fillWidth: true
                implicitHeight: 48
                radius: Theme.radiusButton
                color: tap.pressed ? Theme.surfaceHigh : "transparent"
                border.width: 1
                border.color: Theme.outline
                Accessible.role: Accessible.Button
                Accessible.name: modelData.first + " " + modelData.text + " " + modelData.value
                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: Theme.space12
                    anchors.rightMargin: Theme.space12
                    spacing: Theme.space12
                    AppText { text: tile.modelData.first; font: Theme.mono; wrapMode: Text.NoWrap }
                    AppText {
                        Layout.fillWidth: true
                        text: tile.modelData.text
                        wrapMode: Text.NoWrap
                        elide: Text.ElideRight
                    }
                    AppText {
                        text: tile.modelData.value
                        font: Theme.monoStrong
                        color: Theme.primary
                        wrapMode: Text.NoWrap
                    }
                }
                MouseArea {
                    id: tap
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: Navigator.open(section.route)
                }
            }
        }
    }
}
