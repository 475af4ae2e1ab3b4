import QtQuick
import QtQuick.Layouts
import Ostrelo

// The small upper-case label of an editor section, with its icon.
RowLayout {
    property string icon: ""
    property string text: ""
    spacing: 6
    Icon {
        visible: parent.icon.length > 0
        name: parent.icon
        size: 16
        color: Theme.muted
    }
    Text {
        Layout.fillWidth: true
        text: parent.text.toUpperCase()
        font: Theme.labelSmall
        color: Theme.muted
        elide: Text.ElideRight
    }
}
