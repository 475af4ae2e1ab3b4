import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Ostrelo

// A labelled date of the invoice editor: shows `text`, a tap (or Enter) asks for a date.
ColumnLayout {
    id: root
    property string label: ""
    property string text: ""
    property string iconName: "calendar_today"
    signal activated()
    spacing: 6
    Text {
        Layout.fillWidth: true
        text: root.label
        font: Theme.labelLarge
        color: Theme.onSurface
        elide: Text.ElideRight
    }
    AbstractButton {
        id: button
        objectName: root.objectName + "Button"
        Layout.fillWidth: true
        implicitHeight: 48
        focusPolicy: Qt.StrongFocus
        hoverEnabled: true
        Accessible.name: root.label + " " + root.text
        onClicked: root.activated()
        Keys.onReturnPressed: clicked()
        Keys.onEnterPressed: clicked()
        background: Rectangle {
            radius: Theme.radiusField
            color: button.down || button.hovered ? Theme.surfaceHigh : Theme.surfaceLowest
            border.width: button.activeFocus ? 2 : 1
            border.color: button.activeFocus ? Theme.primary : Theme.outline
        }
        contentItem: RowLayout {
            spacing: 10
            Icon { Layout.leftMargin: 12; name: root.iconName; size: 18; color: Theme.primary }
            Text {
                objectName: root.objectName + "Text"
                Layout.fillWidth: true
                text: root.text
                font: Theme.monoStrong
                color: Theme.onSurface
                elide: Text.ElideRight
            }
        }
    }
}
