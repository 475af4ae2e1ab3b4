import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Ostrelo

// Previous / month label / next in a bordered box, plus the chip "All". Never steps into
// the future; in the all-months state nothing steps.
RowLayout {
    id: root
    property int year
    property int month // 1..12
    property int currentYear
    property int currentMonth
    property bool allMonths: false
    property string label: ""     // the month in words
    signal changed(int year, int month)
    signal labelTapped()
    signal allToggled()
    readonly property bool atCurrent: year === currentYear && month === currentMonth
    spacing: Theme.space8

    Rectangle {
        implicitHeight: 48
        implicitWidth: box.implicitWidth + 8
        radius: Theme.radiusField
        color: Theme.surfaceLowest
        border.color: Theme.outline
        RowLayout {
            id: box
            anchors.fill: parent
            anchors.margins: 2
            spacing: 0
            ToolButton {
                objectName: "previousMonth"
                enabled: !root.allMonths
                ToolTip.text: qsTr("Previous month")
                ToolTip.visible: hovered
                contentItem: Icon { name: "chevron_left"; opacity: parent.enabled ? 1 : 0.35 }
                background: Rectangle { implicitWidth: 40; implicitHeight: 40; radius: Theme.radiusChip; color: parent.down ? Theme.surfaceHigh : "transparent" }
                onClicked: {
                    const d = new Date(root.year, root.month - 2, 1)
                    root.changed(d.getFullYear(), d.getMonth() + 1)
                }
            }
            AbstractButton {
                objectName: "monthLabel"
                enabled: !root.allMonths
                implicitWidth: labelRow.implicitWidth + 16
                implicitHeight: 44
                onClicked: root.labelTapped()
                contentItem: Row {
                    id: labelRow
                    spacing: 6
                    anchors.centerIn: parent
                    Icon { visible: !root.allMonths; name: "calendar_today"; size: 16; anchors.verticalCenter: parent.verticalCenter }
                    Text {
                        text: root.allMonths ? qsTr("All months") : root.label
                        font: Theme.titleSmall
                        color: Theme.onSurface
                        anchors.verticalCenter: parent.verticalCenter
                    }
                }
            }
            ToolButton {
                objectName: "nextMonth"
                enabled: !root.allMonths && !root.atCurrent
                ToolTip.text: qsTr("Next month")
                ToolTip.visible: hovered
                contentItem: Icon { name: "chevron_right"; opacity: parent.enabled ? 1 : 0.35 }
                background: Rectangle { implicitWidth: 40; implicitHeight: 40; radius: Theme.radiusChip; color: parent.down ? Theme.surfaceHigh : "transparent" }
                onClicked: {
                    const d = new Date(root.year, root.month, 1)
                    root.changed(d.getFullYear(), d.getMonth() + 1)
                }
            }
        }
    }
    FilterChip {
        objectName: "allMonths"
        text: qsTr("All")
        selected: root.allMonths
        onClicked: root.allToggled()
    }
}
