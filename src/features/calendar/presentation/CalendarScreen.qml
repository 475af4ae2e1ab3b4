import QtQuick
import QtQuick.Templates as T
import QtQuick.Layouts
import Ostrelo

// The company calendar: a month card with the number of appointments per day and, below
// it, the panel of the selected day with its appointments and the quick entry. In the grid
// the arrow keys move the selected day, Page Up/Down by a month.
PageBody {
    id: root
    objectName: "calendarScreen"
    maximumWidth: 960

    CalendarViewModel { id: calendar }

    Flickable {
        id: flick
        anchors.fill: parent
        contentHeight: column.implicitHeight + Theme.space24
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        ColumnLayout {
            id: column
            width: flick.width
            spacing: Theme.space16

            PageHeader {
                Layout.fillWidth: true
                title: qsTr("Calendar")
                subtitle: qsTr("Appointments and what has to be done.")
            }

            AppCard {
                objectName: "calendarCard"
                Layout.fillWidth: true
                implicitHeight: monthColumn.implicitHeight + 2 * padding
                ColumnLayout {
                    id: monthColumn
                    width: parent.width
                    spacing: Theme.space8
                    RowLayout {
                        Layout.fillWidth: true
                        SquareIconButton {
                            objectName: "previousMonth"
                            iconName: "chevron_left"
                            tooltip: qsTr("Previous month")
                            onClicked: calendar.stepMonth(-1)
                        }
                        AppText {
                            objectName: "calendarMonth"
                            Layout.fillWidth: true
                            horizontalAlignment: Text.AlignHCenter
                            text: calendar.monthTitle
                            font: Theme.titleMedium
                            wrapMode: Text.NoWrap
                            elide: Text.ElideRight
                        }
                        SquareIconButton {
                            objectName: "nextMonth"
                            iconName: "chevron_right"
                            tooltip: qsTr("Next month")
                            onClicked: calendar.stepMonth(1)
                        }
                    }
                    CalendarGrid {
                        id: grid
                        objectName: "calendarGrid"
                        Layout.fillWidth: true
                        vm: calendar
                    }
                }
            }

            DayPanel {
                objectName: "dayPanel"
                Layout.fillWidth: true
                date: calendar.selectedIso
                onFailed: message => snackbar.show(message)
            }
        }
    }

    Snackbar {
        id: snackbar
        parent: T.Overlay.overlay
        z: 1000
    }
}
