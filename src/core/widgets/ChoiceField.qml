import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Ostrelo

// A labelled drop-down choice of one of `options` (texts); `chosen(index)` reports the
// user's choice.
ColumnLayout {
    id: root
    property string label: ""
    property var options: []
    property int currentIndex: 0
    signal chosen(int index)
    spacing: 6
    Text {
        Layout.fillWidth: true
        text: root.label
        font: Theme.labelLarge
        color: Theme.onSurface
        elide: Text.ElideRight
    }
    ComboBox {
        id: box
        objectName: root.objectName + "Box"
        Layout.fillWidth: true
        implicitHeight: 48
        font: Theme.bodyLarge
        model: root.options
        currentIndex: root.currentIndex
        Accessible.name: root.label
        onActivated: index => root.chosen(index)
        contentItem: Text {
            leftPadding: Theme.space12
            rightPadding: box.indicator.width + Theme.space8
            text: box.displayText
            font: box.font
            color: Theme.onSurface
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }
        indicator: Icon {
            x: box.width - width - Theme.space12
            anchors.verticalCenter: parent.verticalCenter
            name: "expand_more"
            color: Theme.muted
        }
        background: Rectangle {
            radius: Theme.radiusField
            color: box.down ? Theme.surfaceHigh : Theme.surfaceLowest
            border.width: box.visualFocus ? 2 : 1
            border.color: box.visualFocus ? Theme.primary : Theme.outline
        }
    }
}
