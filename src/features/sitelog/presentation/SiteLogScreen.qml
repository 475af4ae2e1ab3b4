import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import QtQuick.Window
import Ostrelo

// The site log: all entries of one site as a table (from 900 wide, or when chosen) or as
// cards, with search and person filter, the row actions (details, edit, duplicate, delete)
// and, for team managers, the site menu (rename, new column, delete). The whole page
// scrolls; the header and toolbar scroll with the entries.
PageBody {
    id: root
    wideBottomMargin: Theme.space16
    objectName: "siteLogScreen"
    maximumWidth: 1320
    // The location's parameters: siteId, and year and month (the current month by default).
    property var routeParams: Navigator.params
    // Set while switching between table and cards from the view switch, so that the switch
    // of the new view takes the keyboard focus back.
    property bool refocusViewSwitch: false
    // The site report being printed (progress with Cancel at the foot of the page).
    property var printJob: null

    SiteLogViewModel {
        id: viewModel
        routeParams: root.routeParams
        windowWidth: root.Window.width
        onMessage: text => snackbar.show(text)
        onSiteDeleted: Navigator.open("planMonths")
    }

    function newRow() {
        // The editor starts in the site's month (its first day, unless that is now).
        Navigator.open("entryNewOnSite", { siteId: viewModel.siteId },
                       { year: viewModel.year, month: viewModel.month })
    }
    function editRow(entryId) {
        Navigator.open("entryEdit", { siteId: viewModel.siteId, entryId: entryId },
                       { year: viewModel.year, month: viewModel.month })
    }
    function openDetails(entryId) {
        popup(detailsLoader).openFor(entryId)
    }
    function askDuplicate(entryId) {
        const dialog = popup(duplicateLoader)
        dialog.entryId = entryId
        dialog.openAt(viewModel.rows.entryDate(entryId))
    }
    function askDelete(entryId) {
        const dialog = popup(deleteRowLoader)
        dialog.entryId = entryId
        dialog.open()
    }
    function openSiteMenu(button) {
        popup(siteMenuLoader).popup(button, 0, button.height + 4)
    }
    function previewReport() {
        if (viewModel.canPrint)
            popup(previewLoader).show(viewModel.siteId)
    }
    function printReport() {
        if (viewModel.canPrint && !printJob)
            printJob = viewModel.print()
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
            onNewColumnRequested: root.popup(columnLoader).openFor(null)
            onEditColumnRequested: column => root.popup(columnLoader).openFor(column)
            onDeleteColumnRequested: column => root.popup(deleteColumnLoader).openFor(column)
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
            onPreviewRequested: root.previewReport()
            onPrintRequested: root.printReport()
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

    // The menu, the dialogs and the details page are made when first needed, so that the
    // screen's first frame does not wait for them.
    function popup(loader) {
        loader.active = true
        return loader.item
    }
    Loader {
        id: siteMenuLoader
        active: false
        sourceComponent: SiteLogSiteMenu {
            vm: viewModel
            // The view switches after the menu has closed (the menu's button goes with the
            // view).
            onToggleViewRequested: Qt.callLater(() => root.showAs(!viewModel.showTable, false))
            onPreviewRequested: Qt.callLater(root.previewReport)
            onPrintRequested: root.printReport()
            onExportHoursRequested: hoursExport.exportCsv()
            onExportHoursXlsxRequested: hoursExport.exportXlsx()
            onRenameRequested: root.popup(renameLoader).openFor(viewModel.header.siteName)
            onNewColumnRequested: root.popup(columnLoader).openFor(null)
            onDeleteRequested: root.popup(deleteSiteLoader).open()
        }
    }
    Loader {
        id: duplicateLoader
        active: false
        sourceComponent: DatePickerDialog {
            objectName: "duplicateRowDialog"
            property string entryId: ""
            title: qsTr("Duplicate row")
            minimumDate: viewModel.firstPickableDate
            maximumDate: viewModel.lastPickableDate
            onPicked: isoDate => viewModel.duplicateEntry(entryId, isoDate)
        }
    }
    Loader {
        id: deleteRowLoader
        active: false
        sourceComponent: SiteLogConfirmDialog {
            objectName: "deleteRowDialog"
            property string entryId: ""
            title: qsTr("Delete row")
            message: qsTr("Delete this row? This cannot be undone.")
            onConfirmed: viewModel.deleteEntry(entryId)
        }
    }
    Loader {
        id: deleteSiteLoader
        active: false
        sourceComponent: SiteLogConfirmDialog {
            objectName: "deleteSiteDialog"
            title: qsTr("Delete site")
            message: qsTr("Delete this site and all of its rows?")
            onConfirmed: viewModel.deleteSite()
        }
    }
    Loader {
        id: renameLoader
        active: false
        sourceComponent: SiteLogRenameDialog {
            id: renameDialog
            onSaveRequested: name => { if (viewModel.renameSite(name)) renameDialog.close() }
        }
    }
    Loader {
        id: columnLoader
        active: false
        sourceComponent: ColumnDialog {}
    }
    Loader {
        id: deleteColumnLoader
        active: false
        sourceComponent: DeleteColumnDialog {}
    }
    Loader {
        id: detailsLoader
        active: false
        sourceComponent: SiteLogEntryDetails {
            vm: viewModel
            onEditRequested: entryId => root.editRow(entryId)
        }
    }

    Loader {
        id: previewLoader
        active: false
        sourceComponent: SiteReportPreview {}
    }

    // The print of the site report under way.
    AppCard {
        objectName: "siteReportPrintProgress"
        parent: T.Overlay.overlay
        z: 900
        visible: root.printJob !== null
        width: Math.min(480, (parent ? parent.width : 480) - 2 * Theme.space16)
        x: ((parent ? parent.width : 0) - width) / 2
        y: (parent ? parent.height : 0) - height - Theme.space24
        RenderProgress {
            width: parent.width
            job: root.printJob
        }
        Connections {
            target: root.printJob
            function onRunningChanged() { if (root.printJob && !root.printJob.running) root.printJob = null }
        }
    }

    // Above the dialogs and the details page, so that their outcomes are seen.
    HoursExportModel {
        id: hoursExport
        siteId: viewModel.siteId
        onFinished: (ok, message) => snackbar.show(message)
    }

    Snackbar {
        id: snackbar
        parent: T.Overlay.overlay
        z: 1000
    }
}
