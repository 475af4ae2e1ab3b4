import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import QtQuick.Layouts
import Ostrelo

// The month calendar, a bottom sheet: previous / month with its summary / next, the weekday
// labels (Monday first), the day grid with each day's hours, and the entries of the selected
// day. Keys: arrows move the day, Enter selects it, Escape closes the sheet.
Popup {
    id: sheet
    objectName: "monthCalendar"
    readonly property bool compact: parent ? parent.width < Theme.compactBelow : true

    function openAt(year, month) {
        cal.show(year, month)
        open()
    }

    parent: T.Overlay.overlay
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    width: compact ? parent.width : Math.min(560, parent.width - 48)
    height: Math.min(column.implicitHeight + topPadding + bottomPadding, parent.height * 0.92)
    x: (parent.width - width) / 2
    y: parent.height - height
    padding: 20
    topPadding: 10
    onOpened: body.forceActiveFocus()
    onClosed: cal.hide()

    MonthCalendarViewModel { id: cal }

    background: Rectangle {
        color: Theme.surfaceLowest
        radius: Theme.radiusSheet
        // Square bottom corners: the sheet sits on the bottom edge.
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: Theme.radiusSheet
            color: parent.color
        }
    }
    T.Overlay.modal: Rectangle { color: Theme.scrim }

    contentItem: Flickable {
        id: body
        objectName: "monthCalendarBody"
        contentHeight: column.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        focus: true
        Keys.onPressed: event => {
            switch (event.key) {
            case Qt.Key_Left: cal.moveFocus(-1); break
            case Qt.Key_Right: cal.moveFocus(1); break
            case Qt.Key_Up: cal.moveFocus(-7); break
            case Qt.Key_Down: cal.moveFocus(7); break
            case Qt.Key_Return:
            case Qt.Key_Enter: cal.selectFocused(); break
            default: return
            }
            event.accepted = true
        }

        ColumnLayout {
            id: column
            width: body.width
            spacing: Theme.space12

            // The handle of the sheet.
            Rectangle {
                Layout.alignment: Qt.AlignHCenter
                implicitWidth: 36
                implicitHeight: 4
                radius: Theme.radiusHairline
                color: Theme.outline
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.space8
                SquareIconButton {
                    objectName: "calendarPrevious"
                    iconName: "chevron_left"
                    tooltip: qsTr("Previous month")
                    onClicked: cal.previousMonth()
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2
                    AppText {
                        objectName: "calendarMonth"
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignHCenter
                        text: cal.monthLabel
                        font: Theme.titleLarge
                    }
                    AppText {
                        objectName: "calendarSummary"
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignHCenter
                        text: cal.summaryText
                        font: Theme.bodySmall
                        color: Theme.muted
                    }
                }
                SquareIconButton {
                    objectName: "calendarNext"
                    iconName: "chevron_right"
                    tooltip: qsTr("Next month")
                    enabled: cal.canGoNext
                    onClicked: cal.nextMonth()
                }
            }

            // Weekday labels, Monday first.
            Row {
                Layout.fillWidth: true
                Repeater {
                    model: cal.weekdayLabels
                    delegate: Text {
                        required property string modelData
                        objectName: "weekdayLabel"
                        width: column.width / 7
                        horizontalAlignment: Text.AlignHCenter
                        text: modelData
                        font: Theme.labelMedium
                        color: Theme.muted
                    }
                }
            }

            Grid {
                id: grid
                objectName: "calendarGrid"
                Layout.fillWidth: true
                columns: 7
                readonly property real cellWidth: column.width / 7
                Repeater {
                    model: cal.cells
                    delegate: Item {
                        id: slot
                        required property string cellId
                        required property int day
                        required property string hoursText
                        required property bool hasTotal
                        required property bool isToday
                        required property bool isSelected
                        required property bool isFocused
                        objectName: day > 0 ? "calendarDay_" + day : "calendarEmpty"
                        width: grid.cellWidth
                        height: 56
                        AbstractButton {
                            id: cell
                            objectName: slot.day > 0 ? "calendarCell_" + slot.day : ""
                            anchors.fill: parent
                            anchors.margins: 3
                            visible: slot.day > 0
                            enabled: slot.hasTotal
                            // What the tests and the screen reader read.
                            readonly property bool tinted: slot.hasTotal
                            readonly property bool today: slot.isToday
                            readonly property bool selected: slot.isSelected
                            text: slot.hoursText
                            onClicked: cal.select(slot.day)
                            background: Rectangle {
                                radius: Theme.radiusChip
                                color: slot.isSelected ? Theme.primary
                                     : slot.hasTotal ? Theme.primaryContainer : "transparent"
                                border.width: slot.isToday ? 1.5 : slot.isFocused ? 1 : 0
                                border.color: slot.isToday ? Theme.primary : Theme.muted
                                // The keyboard's day: an outer ring.
                                Rectangle {
                                    visible: slot.isFocused
                                    anchors.fill: parent
                                    anchors.margins: -3
                                    radius: Theme.radiusField
                                    color: "transparent"
                                    border.width: 2
                                    border.color: Theme.primary
                                }
                            }
                            contentItem: Column {
                                spacing: 0
                                topPadding: slot.hasTotal ? 5 : 14
                                Text {
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    text: slot.day
                                    font: Theme.labelLarge
                                    color: slot.isSelected ? Theme.onPrimary
                                         : slot.hasTotal ? Theme.onPrimaryContainer : Theme.muted
                                }
                                Text {
                                    objectName: "calendarHours_" + slot.day
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    visible: slot.hasTotal
                                    text: slot.hoursText
                                    font.family: Theme.mono.family
                                    font.pixelSize: 11
                                    font.weight: Font.DemiBold
                                    color: slot.isSelected ? Theme.onPrimary : Theme.onPrimaryContainer
                                }
                            }
                        }
                    }
                }
            }

            // The selected day and its entries.
            Rectangle {
                Layout.fillWidth: true
                visible: cal.selectedDay > 0
                implicitHeight: 1
                color: Theme.outline
            }
            AppText {
                objectName: "calendarDayTitle"
                Layout.fillWidth: true
                visible: cal.selectedDay > 0
                text: cal.selectedTitle
                font: Theme.titleSmall
            }
            Repeater {
                model: cal.rows
                delegate: AbstractButton {
                    id: row
                    required property string entryId
                    required property string siteId
                    required property string siteName
                    required property string workers
                    required property string totalText
                    required property int year
                    required property int month
                    objectName: "calendarEntry_" + siteName
                    Layout.fillWidth: true
                    implicitHeight: rowLayout.implicitHeight + 16
                    hoverEnabled: true
                    onClicked: {
                        sheet.close()
                        if (siteId.length > 0)
                            Navigator.open("site", { siteId: siteId }, { year: year, month: month })
                    }
                    background: Rectangle {
                        radius: Theme.radiusButton
                        color: row.down || row.hovered ? Theme.surfaceHigh : "transparent"
                    }
                    contentItem: RowLayout {
                        id: rowLayout
                        spacing: Theme.space12
                        Icon {
                            Layout.leftMargin: 8
                            name: "construction"
                            size: 20
                            color: Theme.muted
                        }
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 0
                            AppText {
                                Layout.fillWidth: true
                                text: row.siteName
                                font: Theme.titleSmall
                                elide: Text.ElideRight
                                wrapMode: Text.NoWrap
                            }
                            AppText {
                                Layout.fillWidth: true
                                text: row.workers
                                font: Theme.bodySmall
                                color: Theme.muted
                                elide: Text.ElideRight
                                wrapMode: Text.NoWrap
                            }
                        }
                        Text {
                            Layout.rightMargin: 8
                            text: row.totalText
                            font: Theme.monoStrong
                            color: Theme.tertiary
                        }
                    }
                }
            }
        }
    }
}
