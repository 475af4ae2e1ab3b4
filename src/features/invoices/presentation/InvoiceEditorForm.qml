import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Ostrelo

// The content of the invoice editor: the letterhead, the customer with number, dates,
// reference, service period and payment term, the texts with the positions, small business
// and discount, and the totals. Every field edits the working copy in `vm` at once.
ColumnLayout {
    id: root
    property var vm
    readonly property bool sideBySide: width >= 620
    readonly property var terms: [0, 7, 14, 30, 60]
    signal pickDate(string which, string isoDate)
    spacing: Theme.space16

    // Puts the suggested number into the number field (the save that follows reads it).
    Connections {
        target: root.vm
        function onNumberChanged() {
            if (numberField.text !== root.vm.number)
                numberField.text = root.vm.number
        }
    }

    LetterheadCard {
        Layout.fillWidth: true
        model: root.vm
    }

    AppCard {
        objectName: "invoiceHeadCard"
        Layout.fillWidth: true
        Layout.preferredHeight: head.implicitHeight + 2 * padding
        ColumnLayout {
            id: head
            width: parent.width
            spacing: Theme.space16
            CustomerPicker {
                Layout.fillWidth: true
                customerId: root.vm.customerId
                onPicked: customer => root.vm.chooseCustomer(customer)
            }
            GridLayout {
                Layout.fillWidth: true
                columns: root.sideBySide ? 3 : 1
                columnSpacing: Theme.space12
                rowSpacing: Theme.space12
                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 100
                    Layout.alignment: Qt.AlignTop
                    spacing: 6
                    RowLayout {
                        spacing: 6
                        Icon { name: "tag"; size: 16; color: Theme.muted }
                        Text { text: qsTr("Invoice number"); font: Theme.labelLarge; color: Theme.onSurface }
                    }
                    AppTextField {
                        id: numberField
                        objectName: "invoiceNumber"
                        Layout.fillWidth: true
                        Component.onCompleted: text = root.vm.number
                        field.onTextEdited: root.vm.setNumber(text)
                    }
                }
                InvoiceDateField {
                    objectName: "invoiceDate"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 100
                    Layout.alignment: Qt.AlignTop
                    label: qsTr("Invoice date")
                    text: root.vm.dateText
                    onActivated: root.pickDate("date", root.vm.dateIso)
                }
                InvoiceDateField {
                    objectName: "invoiceDue"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 100
                    Layout.alignment: Qt.AlignTop
                    label: qsTr("Due")
                    text: root.vm.dueText
                    onActivated: root.pickDate("due", root.vm.dueIso)
                }
            }
            GridLayout {
                Layout.fillWidth: true
                columns: root.sideBySide ? 4 : 1
                columnSpacing: Theme.space12
                rowSpacing: Theme.space12
                AppTextField {
                    objectName: "invoiceReference"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 100
                    Layout.alignment: Qt.AlignTop
                    label: qsTr("Reference / order number")
                    Component.onCompleted: text = root.vm.reference
                    field.onTextEdited: root.vm.setReference(text)
                }
                InvoiceDateField {
                    objectName: "invoiceServiceFrom"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 100
                    Layout.alignment: Qt.AlignTop
                    label: qsTr("Service period") + " ·  "
                    iconName: "event"
                    text: root.vm.serviceFromText
                    onActivated: root.pickDate("serviceFrom", root.vm.serviceFromIso)
                }
                InvoiceDateField {
                    objectName: "invoiceServiceTo"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 100
                    Layout.alignment: Qt.AlignTop
                    label: qsTr("Service period") + " ·  "
                    iconName: "event"
                    text: root.vm.serviceToText
                    onActivated: root.pickDate("serviceTo", root.vm.serviceToIso)
                }
                EditorSelect {
                    objectName: "invoicePaymentTerm"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 100
                    Layout.alignment: Qt.AlignTop
                    label: qsTr("Payment term")
                    options: root.terms.map(days => qsTr("%1 days").arg(days))
                    currentIndex: root.terms.indexOf(root.vm.paymentDays)
                    onChosen: index => root.vm.setPaymentDays(index >= 0 ? root.terms[index] : 14)
                }
            }
        }
    }

    AppCard {
        objectName: "invoiceTextsCard"
        Layout.fillWidth: true
        Layout.preferredHeight: texts.implicitHeight + 2 * padding
        ColumnLayout {
            id: texts
            width: parent.width
            spacing: Theme.space16
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 6
                Text { text: qsTr("Text above the positions"); font: Theme.labelLarge; color: Theme.onSurface }
                MultiLineField {
                    objectName: "invoiceHeaderText"
                    Layout.fillWidth: true
                    minimumLines: 1
                    maximumLines: 3
                    Component.onCompleted: text = root.vm.headerText
                    onEdited: text => root.vm.setHeaderText(text)
                }
            }
            PositionEditor {
                Layout.fillWidth: true
                model: root.vm.positions
            }
            ThemedSwitch {
                id: smallBusiness
                objectName: "invoiceSmallBusiness"
                Layout.fillWidth: true
                text: qsTr("Small business")
                checked: root.vm.smallBusiness
                onToggled: {
                    root.vm.setSmallBusiness(checked)
                    checked = Qt.binding(() => root.vm.smallBusiness)
                }
            }
            Text {
                Layout.fillWidth: true
                Layout.topMargin: -Theme.space12
                text: qsTr("Do not charge VAT (§ 6 (1) 27 UStG).")
                font: Theme.bodySmall
                color: Theme.muted
                wrapMode: Text.Wrap
            }
            ColumnLayout {
                Layout.preferredWidth: Math.min(220, root.width)
                spacing: 6
                Text { text: qsTr("Discount"); font: Theme.labelLarge; color: Theme.onSurface }
                AppTextField {
                    id: discountField
                    objectName: "invoiceDiscount"
                    Layout.fillWidth: true
                    inputMethodHints: Qt.ImhFormattedNumbersOnly
                    Component.onCompleted: text = root.vm.discountText
                    field.onTextEdited: root.vm.setDiscountText(text)
                    field.rightPadding: 36
                    Text {
                        parent: discountField.field
                        anchors.right: parent.right
                        anchors.rightMargin: 14
                        anchors.verticalCenter: parent.verticalCenter
                        text: "%"
                        font: Theme.bodyLarge
                        color: Theme.muted
                    }
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 6
                Text { text: qsTr("Text below the positions"); font: Theme.labelLarge; color: Theme.onSurface }
                MultiLineField {
                    objectName: "invoiceFooterText"
                    Layout.fillWidth: true
                    minimumLines: 1
                    maximumLines: 3
                    Component.onCompleted: text = root.vm.footerText
                    onEdited: text => root.vm.setFooterText(text)
                }
            }
        }
    }

    InvoiceTotalsCard {
        objectName: "invoiceTotals"
        Layout.fillWidth: true
        totals: root.vm.totals
    }
}
