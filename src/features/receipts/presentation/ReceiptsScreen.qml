import QtQuick
import QtQuick.Templates as T
import QtQuick.Layouts
import Ostrelo

// The receipts of a period: their count, the sums of expenses, income and the balance with
// the VAT they hold, the period and search, and one row per receipt, newest first.
PageBody {
    id: root
    objectName: "receiptsScreen"

    ReceiptsViewModel {
        id: vm
        onExportFinished: (ok, message) => snackbar.show(message)
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.space16
        PageHeader {
            Layout.fillWidth: true
            title: qsTr("Receipts")
            subtitle: vm.countText
            AppButton {
                objectName: "exportReceipts"
                kind: "outlined"
                iconName: "download"
                text: qsTr("Export CSV")
                enabled: vm.status.hasValue && !vm.exporting
                busy: vm.exporting
                onClicked: vm.exportCsv()
            }
            AppButton {
                objectName: "exportReceiptsXlsx"
                kind: "outlined"
                iconName: "table_chart"
                text: qsTr("Export Excel")
                enabled: vm.status.hasValue && !vm.exporting
                busy: vm.exporting
                onClicked: vm.exportXlsx()
            }
            AppButton {
                objectName: "newReceipt"
                iconName: "add"
                text: qsTr("New receipt")
                onClicked: Navigator.open("receiptNew")
            }
        }
        PeriodPicker {
            Layout.fillWidth: true
            selected: vm.period
            onPicked: period => vm.period = period
        }
        SearchField {
            objectName: "receiptSearch"
            Layout.fillWidth: true
            placeholderText: qsTr("Search receipt")
            onTextEdited: vm.search = text
        }
        AppCard {
            objectName: "receiptSums"
            Layout.fillWidth: true
            implicitHeight: sums.implicitHeight + 2 * padding
            ColumnLayout {
                id: sums
                width: parent.width
                spacing: Theme.space8
                GridLayout {
                    Layout.fillWidth: true
                    columns: 3
                    columnSpacing: Theme.space12
                    rowSpacing: 2
                    AppText {
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        text: qsTr("Expenses")
                        font: Theme.labelMedium
                        color: Theme.muted
                        elide: Text.ElideRight
                        wrapMode: Text.NoWrap
                    }
                    AppText {
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        text: qsTr("Income")
                        font: Theme.labelMedium
                        color: Theme.muted
                        elide: Text.ElideRight
                        wrapMode: Text.NoWrap
                    }
                    AppText {
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        text: qsTr("Balance")
                        font: Theme.labelMedium
                        color: Theme.muted
                        elide: Text.ElideRight
                        wrapMode: Text.NoWrap
                    }
                    AppText {
                        objectName: "receiptExpenses"
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        text: vm.expensesText
                        font: Theme.titleSmall
                        color: vm.expensesNegative ? Theme.error : Theme.onSurface
                        fontSizeMode: Text.HorizontalFit
                        minimumPointSize: 8
                        wrapMode: Text.NoWrap
                    }
                    AppText {
                        objectName: "receiptIncome"
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        text: vm.incomeText
                        font: Theme.titleSmall
                        fontSizeMode: Text.HorizontalFit
                        minimumPointSize: 8
                        wrapMode: Text.NoWrap
                    }
                    AppText {
                        objectName: "receiptBalance"
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        text: vm.balanceText
                        font: Theme.titleLarge
                        color: vm.balanceNegative ? Theme.error : Theme.primary
                        fontSizeMode: Text.HorizontalFit
                        minimumPointSize: 8
                        wrapMode: Text.NoWrap
                    }
                }
                AppText {
                    objectName: "receiptVat"
                    Layout.fillWidth: true
                    text: vm.vatText
                    font: Theme.bodySmall
                    color: Theme.muted
                    wrapMode: Text.Wrap
                }
            }
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            AsyncValueWidget {
                anchors.fill: parent
                visible: !vm.status.hasValue
                status: vm.status
            }
            AppCard {
                objectName: "receiptsEmpty"
                visible: vm.status.hasValue && vm.isEmpty
                width: parent.width
                height: empty.implicitHeight + 2 * padding
                EmptyState {
                    id: empty
                    width: parent.width
                    icon: "receipt"
                    message: vm.emptyText
                }
            }
            ListView {
                id: list
                objectName: "receiptList"
                anchors.fill: parent
                visible: vm.status.hasValue && !vm.isEmpty
                model: vm.rows
                spacing: Theme.space8
                clip: true
                topMargin: 2
                bottomMargin: Theme.space16
                currentIndex: -1
                keyNavigationEnabled: true
                boundsBehavior: Flickable.StopAtBounds
                delegate: ReceiptRowCard {
                    width: ListView.view.width
                    current: ListView.isCurrentItem && ListView.view.activeFocus
                    onOpen: Navigator.open("receiptEdit", { receiptId: receiptId })
                    onRemove: vm.remove(receiptId)
                }
                Keys.onReturnPressed: if (currentItem) currentItem.open()
                Keys.onEnterPressed: if (currentItem) currentItem.open()
            }
        }
    }

    Snackbar {
        id: snackbar
        parent: T.Overlay.overlay
        z: 1000
    }
}
