import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import QtQuick.Window
import Ostrelo

// The site log: all entries of one site as a table (from 900 wide, or when chosen) or as
// cards, with search and person filter, the row actions (details, edit, duplicate, delete)
// and, for team managers, the site menu (rename, new column, delete). The whole page
// scrolls; the header and toolbar scroll with the entries.
ModulePanel {
    id: root
    objectName: "siteLogScreen"
    maximumWidth: 1320
    // The location's parameters: siteId, and year and month (the current month by default).
    property var routeParams: ({})
    // Set while switching between table and cards from the view switch, so that the switch
    // of the new view takes the keyboard focus back.
    property bool refocusViewSwitch: false

    SiteLogViewModel {
        id: viewModel
        routeParams: root.routeParams
        windowWidth: root.Window.width
        onMessage: text => snackbar.show(text)
        onSiteDeleted: Navigator.open("planMonths")
    }

    function newRow() {
        Navigator.open("entryNewOnSite", { siteId: viewModel.siteId })
    }
    function editRow(entryId) {
        Navigator.open("entryEdit", { siteId: viewModel.siteId, entryId: entryId },
                       { year: viewModel.year, month: viewModel.month })
    }
    function openDetails(entryId) {
        details.openFor(entryId)
    }
    function askDuplicate(entryId) {
        duplicateDialog.entryId = entryId
        duplicateDialog.openAt(viewModel.entryDate(entryId))
    }
    function askDelete(entryId) {
        deleteRowDialog.entryId = entryId
        deleteRowDialog.open()
    }
    function openSiteMenu(button) {
        siteMenu.popup(button, 0, button.height + 4)
    }
    function showAs(table, fromSwitch) {
        refocusViewSwitch = fromSwitch
        viewModel.showAs(table)
    }

    Loader {
        id: view
        objectName: "siteLogView"
        anchors.fill: parent
        sourceComponent: viewModel.showTable ? tableView : cardsView
    }

    Component {
        id: tableView
        SiteLogTable {
            vm: viewModel
            leading: topComponent
            stateView: stateComponent
            onOpenRequested: entryId => root.openDetails(entryId)
            onEditRequested: entryId => root.editRow(entryId)
            onDuplicateRequested: entryId => root.askDuplicate(entryId)
            onDeleteRequested: entryId => root.askDelete(entryId)
            onNewColumnRequested: columnDialog.openFor(null)
            onEditColumnRequested: column => columnDialog.openFor(column)
            onDeleteColumnRequested: column => deleteColumnDialog.openFor(column)
        }
    }
    Component {
        id: cardsView
        SiteLogCards {
            vm: viewModel
            leading: topComponent
            stateView: stateComponent
            onOpenRequested: entryId => root.openDetails(entryId)
            onEditRequested: entryId => root.editRow(entryId)
            onDuplicateRequested: entryId => root.askDuplicate(entryId)
            onDeleteRequested: entryId => root.askDelete(entryId)
        }
    }
    Component {
        id: topComponent
        SiteLogTop {
            vm: viewModel
            refocusViewSwitch: root.refocusViewSwitch
            onViewSwitchRefocused: root.refocusViewSwitch = false
            onNewRowRequested: root.newRow()
            onSiteMenuRequested: button => root.openSiteMenu(button)
            onShowAsRequested: (table, fromSwitch) => root.showAs(table, fromSwitch)
        }
    }
    Component {
        id: stateComponent
        SiteLogState {
            vm: viewModel
            onNewRowRequested: root.newRow()
        }
    }

    SiteLogSiteMenu {
        id: siteMenu
        vm: viewModel
        // The view switches after the menu has closed (the menu's button goes with the view).
        onToggleViewRequested: Qt.callLater(() => root.showAs(!viewModel.showTable, false))
        onRenameRequested: renameDialog.openFor(viewModel.siteName)
        onNewColumnRequested: columnDialog.openFor(null)
        onDeleteRequested: deleteSiteDialog.open()
    }

    DatePickerDialog {
        id: duplicateDialog
        objectName: "duplicateRowDialog"
        property string entryId: ""
        title: qsTr("Duplicate row")
        minimumDate: viewModel.firstPickableDate
        maximumDate: viewModel.lastPickableDate
        onPicked: isoDate => viewModel.duplicateEntry(entryId, isoDate)
    }
    SiteLogConfirmDialog {
        id: deleteRowDialog
        objectName: "deleteRowDialog"
        property string entryId: ""
        title: qsTr("Delete row")
        message: qsTr("Delete this row? This cannot be undone.")
        onConfirmed: viewModel.deleteEntry(entryId)
    }
    SiteLogConfirmDialog {
        id: deleteSiteDialog
        objectName: "deleteSiteDialog"
        title: qsTr("Delete site")
        message: qsTr("Delete this site and all of its rows?")
        onConfirmed: viewModel.deleteSite()
    }
    SiteLogRenameDialog {
        id: renameDialog
        onSaveRequested: name => { if (viewModel.renameSite(name)) renameDialog.close() }
    }
    ColumnDialog { id: columnDialog }
    DeleteColumnDialog { id: deleteColumnDialog }

    SiteLogEntryDetails {
        id: details
        vm: viewModel
        onEditRequested: entryId => root.editRow(entryId)
    }

    // Above the dialogs and the details page, so that their outcomes are seen.
    Snackbar {
        id: snackbar
        parent: T.Overlay.overlay
        z: 1000
    }
}
