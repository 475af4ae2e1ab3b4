import QtQuick
import QtQuick.Controls.Basic
import Ostrelo

// The site menu of team managers: on phones first the view ("Show as cards" or "Show as
// table", the other of what shows), "Preview" and "Print" of the site report, the export of the site's hours as CSV and a divider; then "Rename site", "New column" (only
// while the window does not fit a table, whose header has its own button) and "Delete
// site".
AppMenu {
    id: menu
    objectName: "siteMenu"
    required property SiteLogViewModel vm
    signal toggleViewRequested()
    signal previewRequested()
    signal printRequested()
    signal exportHoursRequested()
    signal exportHoursXlsxRequested()
    signal renameRequested()
    signal newColumnRequested()
    signal deleteRequested()

    AppMenuItem {
        objectName: "siteMenuView"
        visible: menu.vm.compact
        height: visible ? implicitHeight : 0
        iconName: menu.vm.showTable ? "view_agenda" : "table_rows"
        text: menu.vm.showTable ? qsTr("Show as cards") : qsTr("Show as table")
        onTriggered: menu.toggleViewRequested()
    }
    AppMenuItem {
        objectName: "siteMenuPreview"
        visible: menu.vm.compact
        enabled: menu.vm.canPrint
        height: visible ? implicitHeight : 0
        iconName: "visibility"
        text: qsTr("Preview")
        onTriggered: menu.previewRequested()
    }
    AppMenuItem {
        objectName: "siteMenuPrint"
        visible: menu.vm.compact
        enabled: menu.vm.canPrint
        height: visible ? implicitHeight : 0
        iconName: "print"
        text: qsTr("Print")
        onTriggered: menu.printRequested()
    }
    AppMenuItem {
        objectName: "siteMenuExportHours"
        iconName: "download"
        text: qsTr("Export hours (CSV)")
        onTriggered: menu.exportHoursRequested()
    }
    AppMenuItem {
        objectName: "siteMenuExportHoursXlsx"
        iconName: "table_chart"
        text: qsTr("Export hours (Excel)")
        onTriggered: menu.exportHoursXlsxRequested()
    }
    MenuSeparator {
        visible: menu.vm.compact
        height: visible ? implicitHeight : 0
        contentItem: Rectangle { implicitHeight: 1; color: Theme.outline }
    }
    AppMenuItem {
        objectName: "siteMenuRename"
        iconName: "drive_file_rename_outline"
        text: qsTr("Rename site")
        onTriggered: menu.renameRequested()
    }
    AppMenuItem {
        objectName: "siteMenuColumn"
        visible: !menu.vm.fitsTable
        height: visible ? implicitHeight : 0
        iconName: "view_column"
        text: qsTr("New column")
        onTriggered: menu.newColumnRequested()
    }
    AppMenuItem {
        objectName: "siteMenuDelete"
        iconName: "delete"
        danger: true
        text: qsTr("Delete site")
        onTriggered: menu.deleteRequested()
    }
}
