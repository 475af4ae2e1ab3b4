import QtQuick
import QtQuick.Controls.Basic
import Ostrelo

// Five chips in a horizontally scrolling row: this month, last month, quarter, year, all.
ListView {
    id: root
    property int selected: 0 // index into the period order
    signal picked(int period)
    orientation: ListView.Horizontal
    spacing: Theme.space8
    implicitHeight: 36
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    model: PeriodInfo.labels(Preferences.locale.language)
    delegate: FilterChip {
        required property int index
        required property string modelData
        objectName: "period" + index
        text: modelData
        selected: index === root.selected
        onClicked: root.picked(index)
    }
}
