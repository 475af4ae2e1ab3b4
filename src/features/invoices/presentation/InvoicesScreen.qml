import QtQuick
import QtQuick.Layouts
import Ostrelo

// The invoices of a period: the sums, the period, search and status filter, and one card per
// invoice, newest first.
PageBody {
    id: root
    objectName: "invoicesScreen"
    readonly property var statusNames: [qsTr("Draft"), qsTr("Sent"), qsTr("Paid"), qsTr("Cancelled")]

    InvoicesViewModel { id: vm }

    ColumnLayout {
        anchors.fill: parent
        spacing: 16
        PageHeader {
            Layout.fillWidth: true
            title: qsTr("Invoices")
            subtitle: qsTr("Invoices, customers and amounts")
            AppButton {
                objectName: "newInvoice"
                iconName: "add"
                text: qsTr("New invoice")
                onClicked: Navigator.open("invoiceNew")
            }
        }
        AppCard {
            objectName: "invoiceSums"
            Layout.fillWidth: true
            height: sums.implicitHeight + 2 * padding
            RowLayout {
                id: sums
                width: parent.width
                spacing: 12
                Repeater {
                    model: [
                        { name: "sumOpen", label: qsTr("Open"), value: vm.openText },
                        { name: "sumPaid", label: qsTr("Paid"), value: vm.paidText },
                        { name: "sumTotal", label: qsTr("Total"), value: vm.totalText }
                    ]
                    ColumnLayout {
                        required property var modelData
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        spacing: 2
                        AppText {
                            Layout.fillWidth: true
                            text: modelData.label
                            font: Theme.labelMedium
                            color: Theme.muted
                        }
                        AppText {
                            objectName: modelData.name
                            Layout.fillWidth: true
                            text: modelData.value
                            font: Theme.titleMedium
                            elide: Text.ElideRight
                            wrapMode: Text.NoWrap
                        }
                    }
                }
            }
        }
        PeriodPicker {
            Layout.fillWidth: true
            selected: vm.period
            onPicked: period => vm.period = period
        }
        GridLayout {
            Layout.fillWidth: true
            columns: width >= 560 ? 4 : 1
            columnSpacing: 12
            rowSpacing: 12
            SearchField {
                objectName: "invoiceSearch"
                Layout.fillWidth: true
                Layout.columnSpan: parent.columns === 4 ? 3 : 1
                Layout.preferredWidth: 3
                placeholderText: qsTr("Search invoice or customer")
                onTextEdited: vm.search = text
            }
            AppButton {
                id: statusButton
                objectName: "invoiceStatusFilter"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                kind: "outlined"
                iconName: "filter_list"
                text: vm.statusFilter < 0 ? qsTr("All statuses") : root.statusNames[vm.statusFilter]
                onClicked: statusMenu.popup(statusButton, 0, statusButton.height)
                AppMenu {
                    id: statusMenu
                    objectName: "invoiceStatusMenu"
                    AppMenuItem {
                        objectName: "statusAll"
                        text: qsTr("All statuses")
                        onTriggered: vm.statusFilter = -1
                    }
                    Repeater {
                        model: root.statusNames
                        AppMenuItem {
                            required property int index
                            required property string modelData
                            objectName: "status" + index
                            text: modelData
                            onTriggered: vm.statusFilter = index
                        }
                    }
                }
            }
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            // While the list loads, and when loading failed: the spinner, or the error with
            // "Retry" (never an empty list for invoices that could not be read).
            AsyncValueWidget {
                anchors.fill: parent
                visible: !vm.status.hasValue
                status: vm.status
            }
            AppCard {
                objectName: "invoicesEmpty"
                visible: vm.status.hasValue && vm.isEmpty
                width: parent.width
                height: empty.implicitHeight + 2 * padding
                EmptyState {
                    id: empty
                    width: parent.width
                    icon: "receipt_long"
                    message: vm.emptyText
                }
            }
            ListView {
                id: list
                objectName: "invoiceList"
                anchors.fill: parent
                visible: vm.status.hasValue && !vm.isEmpty
                model: vm.rows
                spacing: 10
                clip: true
                topMargin: 2
                bottomMargin: 16
                currentIndex: -1
                keyNavigationEnabled: true
                boundsBehavior: Flickable.StopAtBounds
                delegate: InvoiceRowCard {
                    width: ListView.view.width
                    current: ListView.isCurrentItem && ListView.view.activeFocus
                    onOpen: Navigator.open("invoiceDetail", { invoiceId: invoiceId })
                }
                Keys.onReturnPressed: if (currentItem) currentItem.open()
                Keys.onEnterPressed: if (currentItem) currentItem.open()
            }
        }
    }
}
