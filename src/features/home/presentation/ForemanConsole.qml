import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import QtQuick.Layouts
import Ostrelo

// The home of those who lead a team: greeting, the owner's getting-started guide, this
// month's figures, the workers waiting for approval, who worked where this month (with search
// and a person filter) and the team.
ListView {
    id: root
    objectName: "foremanConsole"
    bottomMargin: Theme.space24
    clip: true
    boundsBehavior: Flickable.StopAtBounds

    ForemanConsoleViewModel { id: vm }
    TeamViewModel {
        id: teamModel
        onMessage: text => snackbar.show(text)
    }

    function openTile(key) {
        Navigator.open(key === "team" || key === "requests" ? "employees" : "planMonths")
    }

    // Crews by rows of `columns`; only the rows in view are made.
    readonly property int columns: width >= 900 ? 2 : 1
    model: Math.ceil(vm.crews.length / columns)
    spacing: Theme.space12

    // The top grows as its parts arrive (the guide, the approvals): a view still at its
    // beginning stays there instead of cutting the greeting off.
    property bool atBeginning: true
    onMovementEnded: atBeginning = contentY <= originY + 1

    header: ColumnLayout {
        width: ListView.view.width
        spacing: Theme.space16
        onHeightChanged: if (root.atBeginning) Qt.callLater(root.positionViewAtBeginning)

        AppText { objectName: "consoleGreeting"; Layout.fillWidth: true; text: vm.greeting; font: Theme.headlineSmall; wrapMode: Text.NoWrap; elide: Text.ElideRight }

        Loader {
            Layout.fillWidth: true
            active: vm.isOwner
            visible: active && item !== null && item.shown
            sourceComponent: GettingStartedCard {
                onAddEmployee: employeeSheet.openFor("")
            }
        }

        Flow {
            Layout.fillWidth: true
            spacing: Theme.space8
            AppButton {
                objectName: "consoleNewSite"
                iconName: "add"
                text: qsTr("New site")
                permission: "manageTeam"
                onClicked: Navigator.open("entryNew")
            }
            AppButton {
                objectName: "consoleAddEmployee"
                kind: "outlined"
                iconName: "person_add"
                text: qsTr("Add employee")
                permission: "manageTeam"
                onClicked: employeeSheet.openFor("")
            }
        }

        AppText { text: qsTr("What's going on"); font: Theme.titleMedium }
        ErrorView {
            Layout.fillWidth: true
            visible: vm.status.hasError
            status: vm.status
        }
        StatStrip {
            objectName: "consoleStats"
            Layout.fillWidth: true
            tiles: vm.tiles
            onTapped: key => root.openTile(key)
        }

        ColumnLayout {
            objectName: "approvals"
            Layout.fillWidth: true
            visible: teamModel.pendingCount > 0
            spacing: Theme.space8
            Flow {
                Layout.fillWidth: true
                spacing: Theme.space8
                AppText { objectName: "approvalsTitle"; text: teamModel.pendingText; font: Theme.titleMedium }
                AppPill { label: teamModel.requestsText; tone: "accent" }
            }
            AppText { text: qsTr("Approve and manage your workers."); color: Theme.muted }
            Repeater {
                model: teamModel.pending
                MemberRow {
                    Layout.fillWidth: true
                    busy: teamModel.busy
                    onSetActive: (id, active) => teamModel.setActive(id, active)
                }
            }
        }

        Flow {
            Layout.fillWidth: true
            spacing: Theme.space8
            AppText { text: qsTr("Who works where"); font: Theme.titleMedium }
            AppPill { label: vm.monthLabel; icon: "calendar_month" }
        }
        FilterBar {
            id: bar
            objectName: "consoleFilterBar"
            Layout.fillWidth: true
            visible: vm.crewTotal > 0
            searchHint: qsTr("Search a site or a person …")
            people: vm.people
            selectedPerson: vm.person
            filterActive: vm.filterActive
            extra: vm.filterActive ? countPill : null
            onSearchEdited: text => vm.search = text
            onPersonChosen: name => vm.person = name
            onCleared: vm.clearFilters()
            // Typing takes the field off a binding: follow the model by hand ("Clear filters").
            Connections {
                target: vm
                function onChanged() {
                    if (bar.searchText !== vm.search)
                        bar.searchText = vm.search
                }
            }
        }
        Component {
            id: countPill
            AppPill { objectName: "crewCount"; label: vm.countText; tone: "accent" }
        }
        Item { implicitHeight: 1 }
    }

    delegate: RowLayout {
        id: crewRow
        required property int index
        width: ListView.view.width
        spacing: Theme.space12
        Repeater {
            model: vm.crews.slice(crewRow.index * root.columns, (crewRow.index + 1) * root.columns)
            CrewCard {
                required property var modelData
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.alignment: Qt.AlignTop
                crew: modelData
            }
        }
        // A last row of fewer crews keeps the cards' width.
        Item {
            visible: crewRow.index === root.count - 1 && vm.crews.length % root.columns !== 0
            Layout.fillWidth: true
            Layout.preferredWidth: root.columns - vm.crews.length % root.columns
        }
    }

    footer: ColumnLayout {
        width: ListView.view.width
        spacing: Theme.space16
        Item { implicitHeight: Theme.space4 }
        EmptyState {
            objectName: "noCrews"
            Layout.fillWidth: true
            visible: vm.crewTotal === 0 && vm.status.hasValue
            icon: "construction"
            message: qsTr("Nothing has been logged this month yet.")
            actionText: qsTr("New site")
            actionIcon: "add"
            actionPermission: "manageTeam"
            onAction: Navigator.open("entryNew")
        }
        EmptyState {
            objectName: "noCrewFound"
            Layout.fillWidth: true
            visible: vm.crewTotal > 0 && vm.crews.length === 0
            icon: "search_off"
            message: qsTr("Nothing found. Adjust the filters.")
            actionText: qsTr("Clear filters")
            actionKind: "outlined"
            onAction: vm.clearFilters()
        }

        TeamPanel {
            Layout.fillWidth: true
            team: teamModel
        }
    }

    EmployeeFormSheet {
        id: employeeSheet
        onMessage: text => snackbar.show(text)
    }
    Snackbar {
        id: snackbar
        parent: T.Overlay.overlay
        z: 1000
    }
}
