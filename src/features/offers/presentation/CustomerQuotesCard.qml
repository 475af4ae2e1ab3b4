import QtQuick
import QtQuick.Layouts
import Ostrelo

// A customer's quotes on the customer's page, newest first; tapping one opens it.
AppCard {
    id: card
    property string customerId
    objectName: "customerQuotes"
    height: column.implicitHeight + 2 * padding

    CustomerQuotesViewModel {
        id: vm
        customerId: card.customerId
    }

    ColumnLayout {
        id: column
        width: parent.width
        spacing: Theme.space8
        AppText {
            text: qsTr("Quotes")
            font: Theme.titleSmall
        }
        ErrorView {
            Layout.fillWidth: true
            visible: vm.status.hasError
            status: vm.status
        }
        AppText {
            objectName: "customerQuotesEmpty"
            visible: vm.status.hasValue && vm.rows.count === 0
            text: qsTr("No quotes for this customer yet.")
            color: Theme.muted
        }
        Repeater {
            model: vm.rows
            AppCard {
                id: row
                required property string offerId
                required property string title
                required property string number
                required property string dateText
                required property string totalText
                objectName: "customerQuote_" + offerId
                Layout.fillWidth: true
                padding: Theme.space12
                height: line.implicitHeight + 2 * padding
                clickable: true
                onClicked: Navigator.open("offerDetail", { offerId: row.offerId })
                RowLayout {
                    id: line
                    width: parent.width
                    spacing: 12
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 2
                        AppText {
                            Layout.fillWidth: true
                            text: row.title.length > 0 ? row.title : row.number
                            font: Theme.titleSmall
                            elide: Text.ElideRight
                            wrapMode: Text.NoWrap
                        }
                        AppText {
                            Layout.fillWidth: true
                            text: row.number.length > 0 ? row.dateText + " · " + row.number : row.dateText
                            font: Theme.bodySmall
                            color: Theme.muted
                            wrapMode: Text.NoWrap
                            elide: Text.ElideRight
                        }
                    }
                    AppText {
                        text: row.totalText
                        font: Theme.titleSmall
                        wrapMode: Text.NoWrap
                    }
                    Icon { name: "chevron_right"; size: 20; color: Theme.muted }
                }
            }
        }
    }
}
