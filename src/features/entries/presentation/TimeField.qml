import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Ostrelo

// A labelled time of day ("From", "To") in monospace; pressing it (or Enter, Space) asks for
// another time.
ColumnLayout {
    id: root
    property string label: ""
    property string time: ""
    property alias button: button
    signal pick()
    spacing: 6
    Text {
        text: root.label
        font: Theme.labelLarge
        color: Theme.onSurface
    }
    AbstractButton {
        id: button
        objectName: root.objectName.length > 0 ? root.objectName + "Button" : ""
        Layout.fillWidth: true
        implicitHeight: 48
        implicitWidth: 110
        focusPolicy: Qt.StrongFocus
        hoverEnabled: true
        Accessible.name: root.label + " " + root.time
        onClicked: root.pick()
        Keys.onReturnPressed: root.pick()
        Keys.onEnterPressed: root.pick()
        background: Rectangle {
            radius: Theme.radiusField
            color: button.down || button.hovered ? Theme.surfaceHigh : Theme.surfaceLowest
            border.width: button.activeFocus ? 2 : 1
            border.color: button.activeFocus ? Theme.primary : Theme.outline
        }
        contentItem: RowLayout {
            spacing: 8
            Icon { name: "schedule"; size: 18; color: Theme.muted; Layout.leftMargin: 6 }
            Text {
                objectName: root.objectName.length > 0 ? root.objectName + "Text" : ""
                Layout.fillWidth: true
                text: root.time
                font: Theme.monoStrong
                color: Theme.onSurface
            }
        }
    }
}
