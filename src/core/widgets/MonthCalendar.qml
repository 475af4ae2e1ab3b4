import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Ostrelo

// A month grid over a DatePickerModel: month title with previous/next, weekday labels
// (Monday first) and the days. Keys: arrows move the cursor a day or a week, Page Up/Down a
// month, Enter or Space picks the cursor's day.
FocusScope {
    id: root
    required property DatePickerModel model
    signal dayPicked(string date)   // by a tap
    signal activated(string date)   // by Enter or Space
    implicitWidth: 7 * 44
    implicitHeight: column.implicitHeight
    activeFocusOnTab: true

    Keys.onPressed: event => {
        switch (event.key) {
        case Qt.Key_Left: root.model.moveDays(-1); break
        case Qt.Key_Right: root.model.moveDays(1); break
        case Qt.Key_Up: root.model.moveDays(-7); break
        case Qt.Key_Down: root.model.moveDays(7); break
        case Qt.Key_PageUp: root.model.moveMonths(-1); break
        case Qt.Key_PageDown: root.model.moveMonths(1); break
        case Qt.Key_Enter:
        case Qt.Key_Return:
        case Qt.Key_Space:
            root.model.pick(root.model.cursor())
            root.activated(root.model.cursor())
            break
        default: return
        }
        event.accepted = true
    }

    ColumnLayout {
        id: column
        anchors.fill: parent
        spacing: Theme.space8

        RowLayout {
            Layout.fillWidth: true
            ToolButton {
                objectName: "calendarPrevious"
                enabled: root.model.canGoBack
                focusPolicy: Qt.NoFocus
                ToolTip.text: qsTr("Previous month")
                ToolTip.visible: hovered
                contentItem: Icon { name: "chevron_left"; opacity: parent.enabled ? 1 : 0.35 }
                onClicked: root.model.showMonth(-1)
            }
            Text {
                objectName: "calendarTitle"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: root.model.title
                font: Theme.titleMedium
                color: Theme.onSurface
                elide: Text.ElideRight
            }
            ToolButton {
                objectName: "calendarNext"
                enabled: root.model.canGoForward
                focusPolicy: Qt.NoFocus
                ToolTip.text: qsTr("Next month")
                ToolTip.visible: hovered
                contentItem: Icon { name: "chevron_right"; opacity: parent.enabled ? 1 : 0.35 }
                onClicked: root.model.showMonth(1)
            }
        }

        Row {
            id: weekdays
            Layout.fillWidth: true
            Repeater {
                model: root.model.weekdayLabels
                Text {
                    required property string modelData
                    width: root.width / 7
                    horizontalAlignment: Text.AlignHCenter
                    text: modelData
                    font: Theme.labelMedium
                    color: Theme.muted
                    elide: Text.ElideRight
                }
            }
        }

        Grid {
            id: grid
            Layout.fillWidth: true
            columns: 7
            rowSpacing: 2
            Repeater {
                // always six weeks, so the picker keeps its height from month to month, and
                // a new cursor or selection updates the cells in place
                model: 42
                AbstractButton {
                    id: cell
                    required property int index
                    readonly property var modelData: root.model.cells[index] ?? ({ day: 0 })
                    readonly property bool blank: modelData.day === 0
                    objectName: blank ? "" : "day-" + modelData.date
                    width: root.width / 7
                    implicitHeight: 40
                    enabled: !blank && modelData.enabled
                    focusPolicy: Qt.NoFocus
                    hoverEnabled: true
                    Accessible.name: blank ? "" : modelData.label
                    onClicked: {
                        const date = modelData.date
                        root.forceActiveFocus()
                        root.model.pick(date)
                        root.dayPicked(date)
                    }
                    background: Item {
                        Rectangle {
                            // the band of a chosen range
                            visible: !cell.blank && cell.modelData.inRange
                            anchors.fill: parent
                            anchors.topMargin: 2
                            anchors.bottomMargin: 2
                            color: Theme.primaryContainer
                        }
                        Rectangle {
                            anchors.centerIn: parent
                            width: Math.min(parent.width, parent.height) - 2
                            height: width
                            radius: width / 2
                            visible: !cell.blank
                            color: cell.modelData.selected ? Theme.primary
                                 : cell.hovered ? Theme.surfaceHigh : "transparent"
                            border.width: cell.modelData.today && !cell.modelData.selected ? 1.5 : 0
                            border.color: Theme.primary
                        }
                        Rectangle {
                            // the keyboard cursor
                            anchors.centerIn: parent
                            width: Math.min(parent.width, parent.height) + 2
                            height: width
                            radius: width / 2
                            visible: !cell.blank && cell.modelData.cursor && root.activeFocus
                            color: "transparent"
                            border.width: 2
                            border.color: Theme.tertiary
                        }
                    }
                    contentItem: Text {
                        text: cell.blank ? "" : cell.modelData.day
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        font: Theme.bodyMedium
                        color: cell.blank ? "transparent"
                             : cell.modelData.selected ? Theme.onPrimary : Theme.onSurface
                        opacity: cell.enabled ? 1 : 0.35
                    }
                }
            }
        }
    }
}
