import QtQuick
import QtQuick.Controls.Basic
import Ostrelo

// One row of a SuggestionField's list: highlighted while current or hovered; a click takes it
// (the field keeps the focus).
ItemDelegate {
    id: row
    required property int index
    width: ListView.view ? ListView.view.width : implicitWidth
    height: 40
    highlighted: ListView.isCurrentItem
    focusPolicy: Qt.NoFocus
    onClicked: ListView.view.take(index)
    background: Rectangle {
        radius: Theme.radiusItem
        color: row.highlighted || row.hovered ? Theme.surfaceHigh : "transparent"
    }
}
