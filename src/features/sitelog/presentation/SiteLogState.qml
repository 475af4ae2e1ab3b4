import QtQuick
import QtQuick.Controls.Basic
import Ostrelo

// What the site log shows in place of its entries: a small spinner while they load, the
// error view with "Retry" when loading failed, "Nothing found" while a filter hides every
// entry, and "No rows yet" for a site without entries. Nothing otherwise.
Item {
    id: state_
    required property SiteLogViewModel vm
    signal newRowRequested()
    readonly property string kind: !vm.rows.status.hasValue
                                   ? (vm.rows.status.hasError ? "error" : "loading")
                                 : vm.filter.nothingFound ? "nothingFound"
                                 : vm.rows.noEntries ? "noEntries" : ""
    implicitHeight: kind === "" ? 0
                  : kind === "loading" ? 96
                  : Math.max(280, loader.item ? loader.item.implicitHeight + 48 : 0)

    Loader {
        id: loader
        anchors.fill: parent
        sourceComponent: state_.kind === "loading" ? loading
                       : state_.kind === "error" ? failed
                       : state_.kind === "nothingFound" ? nothingFound
                       : state_.kind === "noEntries" ? noEntries : null
    }
    Component {
        id: loading
        Item {
            BusyIndicator {
                objectName: "siteLogSpinner"
                anchors.centerIn: parent
                width: 26
                height: 26
                running: true
            }
        }
    }
    Component {
        id: failed
        ErrorView {
            status: state_.vm.rows.status
        }
    }
    Component {
        id: nothingFound
        EmptyState {
            objectName: "siteLogNothingFound"
            icon: "filter_alt_off"
            message: qsTr("Nothing found. Adjust the filters.")
            actionText: qsTr("Clear filters")
            actionKind: "outlined"
            actionIcon: "close"
            onAction: state_.vm.filter.clear()
        }
    }
    Component {
        id: noEntries
        EmptyState {
            objectName: "siteLogEmpty"
            icon: "edit_note"
            title: qsTr("New row")
            message: qsTr("No rows yet. Tap “New row”.")
            actionText: qsTr("New row")
            actionIcon: "add"
            onAction: state_.newRowRequested()
        }
    }
}
