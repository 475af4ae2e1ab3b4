import QtQuick
import QtQuick.Layouts
import Ostrelo

// A customer's invoices on the customer's page, newest first; tapping one opens it.
AppCard {
    id: card
    property string customerId
    objectName: "customerInvoices"
    height: column.implicitHeight + 2 * padding

    CustomerInvoicesViewModel {
        id: vm
        customerId: card.customerId
    }

    ColumnLayout {
        id: column
        width: parent.width
        spacing: Theme.space8
        AppText {
            text: qsTr("Invoices")
            font: Theme.titleSmall
        }
        ErrorView {
            Layout.fillWidth: true
            visible: vm.status.hasError
            status: vm.status
        }
        AppText {
            objectName: "customerInvoicesEmpty"
            visible: vm.status.hasValue && vm.rows.count === 0
            text: qsTr("No invoices for this customer yet.")
            color: Theme.muted
        }
        Repeater {
            model: vm.rows
            InvoiceRowCard {
                Layout.fillWidth: true
                onOpen: Navigator.open("invoiceDetail", { invoiceId: invoiceId })
            }
        }
    }
}
