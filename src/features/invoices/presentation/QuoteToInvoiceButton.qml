import QtQuick
import Ostrelo

// "Create invoice" on a quote's page: opens the invoice editor with a new invoice drafted
// from the quote (its customer, lines and title). Nothing is stored before the editor saves;
// the quote stays as it is.
AppButton {
    property string offerId
    objectName: "offerCreateInvoice"
    kind: "outlined"
    iconName: "receipt_long"
    text: qsTr("Create invoice")
    enabled: offerId.length > 0
    onClicked: Navigator.open("invoiceNew", {}, { fromQuote: offerId })
}
