import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Ostrelo

// The two-segment choice of a column's type: "Text" or "Number".
Rectangle {
    id: root
    property string type: "text"
    implicitHeight: 44
    implicitWidth: segments.implicitWidth + 8
    radius: Theme.radiusButton
    color: Theme.surfaceLowest
    border.width: 1
    border.color: Theme.outline

    RowLayout {
        id: segments
        anchors.fill: parent
        anchors.margins: 4
        spacing: 4
        Repeater {
            model: [
                { type: "text", icon: "short_text", label: qsTr("Text"), name: "columnTypeText" },
                { type: "number", icon: "tag", label: qsTr("Number"), name: "columnTypeNumber" }
            ]
            delegate: AbstractButton {
                id: segment
                required property var modelData
                readonly property bool selected: root.type === modelData.type
                objectName: modelData.name
                text: modelData.label
                checkable: true
                checked: selected
                Layout.fillWidth: true
                Layout.fillHeight: true
                hoverEnabled: true
                onClicked: root.type = modelData.type
                background: Rectangle {
                    radius: Theme.radiusButton - 4
                    color: segment.selected ? Theme.primaryContainer
                         : segment.hovered ? Theme.surfaceHigh : "transparent"
                }
                contentItem: Item {
                    implicitWidth: content.implicitWidth + 24
                    implicitHeight: content.implicitHeight
                    Row {
                        id: content
                        anchors.centerIn: parent
                        spacing: 8
                        Icon {
                            name: segment.modelData.icon
                            size: 18
                            color: segment.selected ? Theme.onPrimaryContainer : Theme.onSurface
                            anchors.verticalCenter: parent.verticalCenter
                        }
                        Text {
                            text: segment.text
                            font: Theme.labelLarge
                            color: segment.selected ? Theme.onPrimaryContainer : Theme.onSurface
                            anchors.verticalCenter: parent.verticalCenter
                        }
                    }
                }
            }
        }
    }
}
