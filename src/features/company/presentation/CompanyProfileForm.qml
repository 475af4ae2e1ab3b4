import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Ostrelo

// The cards of the company profile. Each field takes its text from the model once, when it
// is first shown, and reports every edit back; the model's check marks the wrong ones.
ColumnLayout {
    id: form
    required property var model
    signal uploadLogo()
    spacing: Theme.space16

    component Field: AppTextField {
        required property string key
        objectName: "companyField_" + key
        Layout.fillWidth: true
        Layout.preferredWidth: 100 // the fields of a row share it equally
        field.readOnly: !form.model.canEdit
        errorText: form.model.errors[key] || ""
        Component.onCompleted: text = form.model.field(key)
        field.onTextEdited: form.model.setField(key, text)
    }
    component Card: AppCard {
        id: card
        property string title: ""
        default property alias fields: inner.data
        Layout.fillWidth: true
        Layout.preferredHeight: inner.implicitHeight + 2 * padding
        ColumnLayout {
            id: inner
            width: parent.width
            spacing: Theme.space12
            AppText {
                text: card.title
                font: Theme.titleSmall
            }
        }
    }
    component SwitchLine: RowLayout {
        id: line
        property alias checked: toggle.checked
        property string title: ""
        property string detail: ""
        property alias switchName: toggle.objectName
        signal toggled(bool on)
        Layout.fillWidth: true
        spacing: Theme.space12
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            AppText { Layout.fillWidth: true; text: line.title; font: Theme.labelLarge; wrapMode: Text.Wrap }
            AppText { Layout.fillWidth: true; text: line.detail; color: Theme.muted; font: Theme.bodySmall; wrapMode: Text.Wrap }
        }
        ThemedSwitch {
            id: toggle
            enabled: form.model.canEdit
            Accessible.name: line.title
            onToggled: line.toggled(checked)
        }
    }

    Card {
        title: qsTr("Company")
        Flow {
            Layout.fillWidth: true
            spacing: Theme.space12
            CompanyLogo {
                objectName: "profileLogo"
                logo: form.model.logo
                name: nameField.text
                size: 64
            }
            AppButton {
                objectName: "uploadLogo"
                kind: "outlined"
                iconName: "upload"
                text: qsTr("Upload logo")
                permission: "manageRoles"
                visible: form.model.canEdit
                enabled: !form.model.busy
                onClicked: form.uploadLogo()
            }
            AppButton {
                objectName: "removeLogo"
                kind: "text"
                iconName: "delete"
                text: qsTr("Remove logo")
                permission: "manageRoles"
                visible: form.model.hasLogo && form.model.canEdit
                enabled: !form.model.busy
                onClicked: form.model.removeLogo()
            }
        }
        Field { id: nameField; key: "name"; label: qsTr("Company name") }
        FieldRow {
            Layout.fillWidth: true
            Field {
                key: "email"; label: qsTr("Email")
                inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
            }
            Field { key: "phone"; label: qsTr("Phone"); inputMethodHints: Qt.ImhDialableCharactersOnly }
        }
    }
    Card {
        title: qsTr("Address")
        Field { key: "street"; label: qsTr("Street") }
        FieldRow {
            Layout.fillWidth: true
            Field { key: "postalCode"; label: qsTr("Postcode") }
            Field { key: "city"; label: qsTr("City") }
            Field { key: "country"; label: qsTr("Country") }
        }
    }
    Card {
        title: qsTr("Tax")
        FieldRow {
            Layout.fillWidth: true
            Field { key: "vatId"; label: qsTr("VAT ID"); inputMethodHints: Qt.ImhPreferUppercase }
            Field { key: "taxNumber"; label: qsTr("Tax") }
        }
        SwitchLine {
            switchName: "smallBusiness"
            title: qsTr("Small business")
            detail: qsTr("Do not charge VAT (§ 6 (1) 27 UStG).")
            checked: form.model.smallBusiness
            onToggled: on => form.model.smallBusiness = on
        }
    }
    Card {
        title: qsTr("Bank details")
        FieldRow {
            Layout.fillWidth: true
            Field { key: "iban"; label: qsTr("IBAN"); inputMethodHints: Qt.ImhPreferUppercase }
            Field { key: "bic"; label: qsTr("BIC"); inputMethodHints: Qt.ImhPreferUppercase }
        }
        Field { key: "bankName"; label: qsTr("Bank details") }
    }
    Card {
        title: qsTr("Invoice defaults")
        Field { key: "invoicePrefix"; label: qsTr("Number prefix") }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 6
            AppText { text: qsTr("Footer on invoices"); font: Theme.labelLarge }
            TextArea {
                id: footer
                objectName: "companyField_invoiceFooter"
                Layout.fillWidth: true
                // Two to four lines.
                Layout.preferredHeight: Math.max(72, Math.min(128, implicitHeight))
                wrapMode: TextEdit.Wrap
                font: Theme.bodyLarge
                color: Theme.onSurface
                selectByMouse: true
                KeyNavigation.priority: KeyNavigation.BeforeItem
                Keys.onTabPressed: event => { nextItemInFocusChain(true).forceActiveFocus(Qt.TabFocusReason) }
                Component.onCompleted: text = form.model.field("invoiceFooter")
                onTextChanged: if (activeFocus) form.model.setField("invoiceFooter", text)
                background: Rectangle {
                    radius: Theme.radiusField
                    color: Theme.surfaceLowest
                    border.width: footer.activeFocus ? 2 : 1
                    border.color: footer.activeFocus ? Theme.primary : Theme.outline
                }
            }
        }
        SwitchLine {
            switchName: "sendsEInvoices"
            title: qsTr("Send invoices as e-invoices (ZUGFeRD)")
            detail: qsTr("The PDF carries the invoice as XML (EN 16931) for the customer's accounting. Needs the address, the VAT ID or tax number and, for a transfer, the IBAN.")
            checked: form.model.sendsEInvoices
            onToggled: on => form.model.sendsEInvoices = on
        }
    }
}
