import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Ostrelo

// The month overview ("Work log"): the sites of the selected month (or of all months) as
// cards, the month stepper with the calendar behind its label, a search, and "New site" for
// those who manage the team (a header button, or a floating button on phones).
PageBody {
    id: root
    wideBottomMargin: Theme.space16
    objectName: "monthScreen"
    maximumWidth: 1320
    fabIcon: compact && vm.canManageTeam ? "add" : ""
    fabPermission: "manageTeam"
    fabText: qsTr("New site")
    onFabClicked: newSite()

    // The entry editor without a site, in the selected month: naming the site there creates it.
    function newSite() {
        Navigator.open("entryNew", {}, { year: vm.year, month: vm.month })
    }
    function showMonthCalendar(year, month) {
        calendar.openAt(year, month)
    }

    MonthViewModel { id: vm }

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.space16

        PageHeader {
            Layout.fillWidth: true
            title: qsTr("Work log")
            // The pills centred on the button's height; the two wrap apart when the header
            // is short of room.
            Item {
                implicitWidth: pills.implicitWidth
                implicitHeight: 48
                Row {
                    id: pills
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: Theme.space8
                    AppPill {
                        objectName: "sitesPill"
                        label: vm.sitesText
                        icon: "construction"
                    }
                    AppPill {
                        objectName: "entriesPill"
                        visible: vm.showMonthTotals
                        label: vm.entriesText
                        icon: "list"
                    }
                    AppPill {
                        objectName: "minutesPill"
                        visible: vm.showMonthTotals
                        label: vm.minutesText
                        icon: "schedule"
                        tone: "success"
                        monospace: true
                    }
                }
            }
            AppButton {
                objectName: "newSiteButton"
                permission: "manageTeam"
                visible: vm.canManageTeam && !root.compact
                iconName: "add"
                text: qsTr("New site")
                onClicked: root.newSite()
            }
        }

        GridLayout {
            Layout.fillWidth: true
            columns: root.compact ? 1 : 3
            columnSpacing: Theme.space12
            rowSpacing: Theme.space12
            MonthStepper {
                objectName: "monthStepper"
                year: vm.year
                month: vm.month
                currentYear: vm.currentYear
                currentMonth: vm.currentMonth
                allMonths: vm.allMonths
                label: vm.monthLabel
                onChanged: (year, month) => vm.setMonth(year, month)
                onLabelTapped: root.showMonthCalendar(vm.year, vm.month)
                onAllToggled: vm.toggleAllMonths()
            }
            Item { visible: !root.compact; Layout.fillWidth: true }
            SearchField {
                objectName: "monthSearch"
                Layout.fillWidth: root.compact
                Layout.preferredWidth: root.compact ? -1 : 340
                implicitHeight: 48
                placeholderText: qsTr("Search a site or a person …")
                onTextEdited: vm.search = text
            }
        }

        AsyncValueWidget {
            Layout.fillWidth: true
            Layout.fillHeight: true
            status: vm.status
            content: Component {
                Item {
                    EmptyState {
                        objectName: "monthEmpty"
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.top: parent.top
                        anchors.topMargin: Theme.space32
                        visible: vm.isEmpty
                        icon: "construction"
                        message: vm.emptyMessage
                    }
                    ListView {
                        objectName: "monthSiteList"
                        anchors.fill: parent
                        visible: !vm.isEmpty
                        model: vm.sites
                        spacing: Theme.space12
                        clip: true
                        topMargin: 2
                        // Room for the floating button on phones.
                        bottomMargin: root.compact && vm.canManageTeam ? 88 : Theme.space16
                        boundsBehavior: Flickable.StopAtBounds
                        delegate: MonthSiteCardView {
                            width: ListView.view.width
                            onClicked: Navigator.open("site", { siteId: siteId }, { year: year, month: month })
                        }
                    }
                }
            }
        }
    }

    MonthCalendarSheet {
        id: calendar
    }
}
