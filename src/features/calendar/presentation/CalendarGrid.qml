import QtQuick
import QtQuick.Layouts
import Ostrelo

// The month grid: weekday initials (Monday first), then the weeks; a day shows its number
// and, when it has any, the number of its appointments. The selected day is filled, today
// has a thicker border. Tapping selects; with focus, the arrow keys move the selection by a
// day or a week and Page Up/Down by a month.
FocusScope {
    id: root
    required property CalendarViewModel vm
    readonly property real cellHeight: Window.width < Theme.compactBelow ? 48 : 60
    implicitHeight: layout.implicitHeight
    activeFocusOnTab: true
    Accessible.role: Accessible.Table
    Accessible.name: root.vm.monthTitle

    Keys.onPressed: event => {
        switch (event.key) {
        case Qt.Key_Left: root.vm.moveDays(-1); break
        case Qt.Key_Right: root.vm.moveDays(1); break
        case Qt.Key_Up: root.vm.moveDays(-7); break
        case Qt.Key_Down: root.vm.moveDays(7); break
        case Qt.Key_PageUp: root.vm.moveMonths(-1); break
        case Qt.Key_PageDown: root.vm.moveMonths(1); break
        default: return
        }
        event.accepted = true
    }

    ColumnLayout {
        id: layout
        width: parent.width
        spacing: Theme.space4
        Row {
            Layout.fillWidth: true
            Repeater {
                model: root.vm.weekdays
                AppText {
                    required property string modelData
                    width: layout.width / 7
                    horizontalAlignment: Text.AlignHCenter
                    text: modelData
                    font: Theme.labelMedium
                    color: Theme.muted
                    wrapMode: Text.NoWrap
                }
            }
        }
        Grid {
            id: days
            Layout.fillWidth: true
            columns: 7
            Repeater {
                model: root.vm.cells
                Item {
                    id: cell
                    required property var modelData
                    readonly property bool inMonth: modelData.day > 0
                    readonly property bool selected: inMonth && modelData.selected
                    readonly property bool today: inMonth && modelData.today
                    width: layout.width / 7
                    height: root.cellHeight
                    Rectangle {
                        objectName: cell.inMonth ? "day_" + cell.modelData.iso : ""
                        visible: cell.inMonth
                        anchors.fill: parent
                        anchors.margins: 2
                        radius: Theme.radiusItem
                        color: cell.selected ? Theme.primary : (tap.containsMouse ? Theme.surfaceHigh : Theme.surfaceLowest)
                        border.width: cell.selected ? 0 : (cell.today ? 1.5 : 1.0)
                        border.color: cell.today ? Theme.primary : Theme.outline
                        FocusRing {
                            shown: cell.selected && root.activeFocus
                            cornerRadius: Theme.radiusItem
                        }
                        AppText {
                            anchors.top: parent.top
                            anchors.topMargin: Theme.space4
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: cell.inMonth ? String(cell.modelData.day) : ""
                            font.family: Theme.bodyMedium.family
                            font.pixelSize: Theme.bodyMedium.pixelSize
                            font.weight: cell.selected || cell.today ? Font.Bold : Font.Medium
                            color: cell.selected ? Theme.onPrimary : Theme.onSurface
                            wrapMode: Text.NoWrap
                        }
                        Rectangle {
                            objectName: cell.inMonth ? "count_" + cell.modelData.iso : ""
                            visible: cell.inMonth && cell.modelData.count > 0
                            anchors.bottom: parent.bottom
                            anchors.bottomMargin: Theme.space4
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: Math.max(height, countText.implicitWidth + 8)
                            height: countText.implicitHeight + 2
                            radius: height / 2
                            color: cell.selected ? Theme.onPrimary : Theme.primaryContainer
                            AppText {
                                id: countText
                                anchors.centerIn: parent
                                text: cell.inMonth ? String(cell.modelData.count) : ""
                                font: Theme.labelSmall
                                lineHeight: 1.0
                                color: cell.selected ? Theme.primary : Theme.onPrimaryContainer
                                wrapMode: Text.NoWrap
                            }
                        }
                        MouseArea {
                            id: tap
                            anchors.fill: parent
                            hoverEnabled: true
                            cursorShape: Qt.PointingHandCursor
                            onClicked: {
                                root.forceActiveFocus()
                                root.vm.select(cell.modelData.iso)
                            }
                        }
                    }
                }
            }
        }
    }
}
