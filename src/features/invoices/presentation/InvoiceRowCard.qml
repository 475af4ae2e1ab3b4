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

    // Narrow (a phone): the customer and the total over the number, the date and the status,
    // so that none of them is squeezed; wide: all in one row.
    readonly property bool narrow: width < 560

    RowLayout {
        id: content
        width: parent.width
        spacing: Theme.space12
        AppText {
            objectName: "invoiceNumber"
            visible: !card.narrow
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
            spacing: Theme.space4 / 2
            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.space8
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
                    objectName: "invoiceGross"
                    visible: card.narrow
                    text: card.grossText
                    font: Theme.titleSmall
                    wrapMode: Text.NoWrap
                }
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.space8
                AppText {
                    objectName: "invoiceDate"
                    Layout.fillWidth: true
                    text: card.narrow ? card.number + " · " + card.dateText : card.dateText
                    font: Theme.bodySmall
                    color: Theme.muted
                    elide: Text.ElideLeft
                    wrapMode: Text.NoWrap
                    maximumLineCount: 1
                }
                InvoiceStatusPill {
                    visible: card.narrow
                    status: card.status
                    overdue: card.overdue
                }
            }
        }
        InvoiceStatusPill {
            visible: !card.narrow
            status: card.status
            overdue: card.overdue
        }
        AppText {
            objectName: "invoiceGross"
            visible: !card.narrow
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
