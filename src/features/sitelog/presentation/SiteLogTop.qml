import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Ostrelo

// The top of the site log, scrolling with the entries: the page header (site name with the
// site menu, month, entry count and total time), on phones the row of "New row", "Preview"
// and the filter button, and the toolbar (filter bar; on wider windows also the cards/table
// switch, "Preview", "Print" and "New row").
ColumnLayout {
    id: siteTop
    required property SiteLogViewModel vm
    property bool refocusViewSwitch: false
    signal newRowRequested()
    signal previewRequested()
    signal printRequested()
    signal siteMenuRequested(Item button)
    signal showAsRequested(bool table, bool fromSwitch)
    signal viewSwitchRefocused()
    spacing: Theme.space16

    PageHeader {
        Layout.fillWidth: true
        title: siteTop.vm.header.title
        showBack: true
        backTooltip: qsTr("Back")
        onBack: Navigator.open("planMonths")
        showClose: true
        closeTooltip: qsTr("Close")
        onClose: Navigator.open("home")
        badge: siteTop.vm.compact ? null : locationBadge
        titleTrailing: siteTop.vm.header.showSiteMenu ? siteMenuButton : null
        subtitleContent: subtitle
    }

    Component {
        id: locationBadge
        Rectangle {
            objectName: "siteLocationBadge"
            implicitWidth: 44
            implicitHeight: 44
            radius: Theme.radiusButton
            color: Theme.primaryContainer
            Icon {
                anchors.centerIn: parent
                name: "location_on"
                size: 22
                color: Theme.onPrimaryContainer
            }
        }
    }
    Component {
        id: siteMenuButton
        SquareIconButton {
            id: button
            objectName: "siteMenuButton"
            permission: "manageTeam"
            size: 36
            iconName: "more_vert"
            tooltip: qsTr("Site menu")
            onClicked: siteTop.siteMenuRequested(button)
        }
    }
    Component {
        id: subtitle
        Flow {
            spacing: Theme.space8
            AppText {
                objectName: "siteMonth"
                text: siteTop.vm.header.monthLabel
                color: Theme.muted
                wrapMode: Text.NoWrap
                height: 24
                verticalAlignment: Text.AlignVCenter
            }
            AppPill {
                objectName: "entryCountPill"
                label: siteTop.vm.header.entryCountLabel
            }
            AppPill {
                objectName: "siteTotalPill"
                tone: "success"
                icon: "schedule"
                monospace: true
                label: siteTop.vm.header.totalLabel
            }
        }
    }

    // Phones: "New row" and the filter panel's button.
    RowLayout {
        visible: siteTop.vm.compact
        Layout.fillWidth: true
        spacing: Theme.space8
        AppButton {
            objectName: "newRowCompact"
            iconName: "add"
            text: qsTr("New row")
            onClicked: siteTop.newRowRequested()
        }
        // An icon with its tooltip: the phone's row keeps its width in every language.
        SquareIconButton {
            objectName: "previewCompact"
            iconName: "visibility"
            tooltip: qsTr("Preview")
            enabled: siteTop.vm.canPrint
            onClicked: siteTop.previewRequested()
        }
        Item { Layout.fillWidth: true }
        SquareIconButton {
            objectName: "filterToggle"
            iconName: "filter_list"
            tooltip: qsTr("Filters")
            selected: siteTop.vm.filter.panelOpen || siteTop.vm.filter.active
            onClicked: siteTop.vm.filter.panelOpen = !siteTop.vm.filter.panelOpen
        }
    }

    // Phones: the filter bar while the panel is open or a filter is active.
    Loader {
        Layout.fillWidth: true
        active: siteTop.vm.compact && siteTop.vm.rows.status.hasValue
                && siteTop.vm.filter.totalCount > 0
                && (siteTop.vm.filter.panelOpen || siteTop.vm.filter.active)
        visible: active
        sourceComponent: filterBar
    }

    // Wider windows: the filter bar in one line, the view switch and "New row".
    RowLayout {
        visible: !siteTop.vm.compact && siteTop.vm.rows.status.hasValue
        Layout.fillWidth: true
        spacing: Theme.space12
        Loader {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop
            active: siteTop.vm.filter.totalCount > 0
            sourceComponent: filterBar
        }
        Item { Layout.fillWidth: true; visible: siteTop.vm.filter.totalCount === 0 }
        SegmentedControl {
            id: viewSwitch
            objectName: "viewSwitch"
            Layout.alignment: Qt.AlignTop
            options: [
                { key: "cards", label: "", icon: "view_agenda", tooltip: qsTr("Show as cards") },
                { key: "table", label: "", icon: "table_rows", tooltip: qsTr("Show as table") }
            ]
            currentIndex: siteTop.vm.showTable ? 1 : 0
            onActivated: index => siteTop.showAsRequested(index === 1, viewSwitch.activeFocus)
            Component.onCompleted: {
                if (siteTop.refocusViewSwitch && !siteTop.vm.compact) {
                    forceActiveFocus()
                    siteTop.viewSwitchRefocused()
                }
            }
        }
        AppButton {
            objectName: "previewReport"
            Layout.alignment: Qt.AlignTop
            kind: "outlined"
            iconName: "visibility"
            text: qsTr("Preview")
            enabled: siteTop.vm.canPrint
            onClicked: siteTop.previewRequested()
        }
        AppButton {
            objectName: "printReport"
            Layout.alignment: Qt.AlignTop
            kind: "outlined"
            iconName: "print"
            text: qsTr("Print")
            enabled: siteTop.vm.canPrint
            onClicked: siteTop.printRequested()
        }
        AppButton {
            objectName: "newRow"
            Layout.alignment: Qt.AlignTop
            iconName: "add"
            text: qsTr("New row")
            onClicked: siteTop.newRowRequested()
        }
    }

    Component {
        id: filterBar
        FilterBar {
            id: bar
            objectName: "siteLogFilterBar"
            oneLine: !siteTop.vm.compact
            startOpen: true
            searchHint: qsTr("Search …")
            searchText: siteTop.vm.filter.search
            people: siteTop.vm.filter.people
            selectedPerson: siteTop.vm.filter.selectedPerson
            filterActive: siteTop.vm.filter.active
            extra: siteTop.vm.filter.active ? matchPill : null
            onSearchEdited: text => siteTop.vm.filter.search = text
            onPersonChosen: name => siteTop.vm.filter.selectedPerson = name
            onCleared: siteTop.vm.filter.clear()
            // Typing takes the field off the binding above: follow the view model by hand
            // (e.g. "Clear filters" of the empty state).
            Connections {
                target: siteTop.vm.filter
                function onSearchChanged() {
                    if (bar.searchText !== siteTop.vm.filter.search)
                        bar.searchText = siteTop.vm.filter.search
                }
            }
        }
    }
    Component {
        id: matchPill
        Item {
            implicitWidth: pill.implicitWidth
            implicitHeight: 44
            AppPill {
                id: pill
                objectName: "matchPill"
                anchors.verticalCenter: parent.verticalCenter
                tone: "accent"
                label: siteTop.vm.filter.matchLabel
            }
        }
    }
}
