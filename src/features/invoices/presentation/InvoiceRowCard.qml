import QtQuick
import QtQuick.Layouts
import Ostrelo

// One invoice in the list: its number, the customer over the date, the status, the gross
// total and a chevron. Tapping opens the invoice.
AppCard {
    id: card
    required property string invoiceId
    required property string number
    required property string customerName
    required property string dateText
    required property string status
    required property bool overdue
    required property string grossText
    property bool current: false
    signal open()
    objectName: "invoiceRow_" + invoiceId
    borderColor: current ? Theme.primary : Theme.outline
    padding: Theme.space12
    height: content.implicitHeight + 2 * padding
    clickable: true
    onClicked: card.open()

    RowLayout {
        id: content
        width: parent.width
        spacing: 12
        AppText {
            objectName: "invoiceNumber"
            Layout.preferredWidth: Math.min(implicitWidth, 96)
            Layout.maximumWidth: 96
            text: card.number
            font: Theme.mono
            elide: Text.ElideRight
            wrapMode: Text.NoWrap
            maximumLineCount: 1
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            AppText {
                objectName: "invoiceCustomer"
                Layout.fillWidth: true
                text: card.customerName.length > 0 ? card.customerName : qsTr("Customers")
                font: Theme.titleSmall
                elide: Text.ElideRight
                wrapMode: Text.NoWrap
                maximumLineCount: 1
            }
            AppText {
                Layout.fillWidth: true
                text: card.dateText
                font: Theme.bodySmall
                color: Theme.muted
                wrapMode: Text.NoWrap
            }
        }
        InvoiceStatusPill {
            status: card.status
            overdue: card.overdue
        }
        AppText {
            objectName: "invoiceGross"
            text: card.grossText
            font: Theme.titleSmall
            wrapMode: Text.NoWrap
        }
        Icon {
            name: "chevron_right"
            size: 20
            color: Theme.muted
        }
    }
}
