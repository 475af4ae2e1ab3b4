import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Ostrelo

// The three cards of the customer editor. Every field takes its text from the working copy
// once, when it is first shown, and reports each edit back.
ColumnLayout {
    id: form
    required property var model
    spacing: Theme.space16

    component Field: AppTextField {
        required property string key
        objectName: "customerField_" + key
        Layout.fillWidth: true
        Layout.preferredWidth: 100 // the fields of a row share it equally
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

    Card {
        title: qsTr("Customers")
        SegmentedControl {
            objectName: "customerKind"
            options: [
                { key: "organisation", label: qsTr("Organisation"), icon: "business" },
                { key: "person", label: qsTr("Person"), icon: "person" }
            ]
            currentIndex: form.model.isPerson ? 1 : 0
            onActivated: index => form.model.setPerson(index === 1)
        }
        FieldRow {
            Layout.fillWidth: true
            visible: !form.model.isPerson
            Field { key: "companyName"; label: qsTr("Company") }
            Field { key: "contactPerson"; label: qsTr("Contact person") }
        }
        FieldRow {
            Layout.fillWidth: true
            Field { key: "salutation"; label: qsTr("Salutation") }
            Field { key: "firstName"; label: qsTr("First name") }
            Field { key: "lastName"; label: qsTr("Last name") }
        }
        FieldRow {
            Layout.fillWidth: true
            Field { key: "customerNumber"; label: qsTr("Customer number") }
            Field { key: "vatId"; label: qsTr("VAT ID") }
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
        title: qsTr("Contact")
        FieldRow {
            Layout.fillWidth: true
            Field {
                key: "email"
                label: qsTr("Email")
                inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
            }
            Field { key: "phone"; label: qsTr("Phone"); inputMethodHints: Qt.ImhDialableCharactersOnly }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 6
            AppText { text: qsTr("Note"); font: Theme.labelLarge }
            TextArea {
                id: note
                objectName: "customerField_note"
                Layout.fillWidth: true
                // Two to four lines.
                Layout.preferredHeight: Math.max(72, Math.min(128, implicitHeight))
                wrapMode: TextEdit.Wrap
                font: Theme.bodyLarge
                color: Theme.onSurface
                selectByMouse: true
                // Tab moves on instead of typing a tab.
                KeyNavigation.priority: KeyNavigation.BeforeItem
                Keys.onTabPressed: event => { nextItemInFocusChain(true).forceActiveFocus(Qt.TabFocusReason) }
                Component.onCompleted: text = form.model.field("note")
                onTextChanged: if (activeFocus) form.model.setField("note", text)
                background: Rectangle {
                    radius: Theme.radiusField
                    color: Theme.surfaceLowest
                    border.width: note.activeFocus ? 2 : 1
                    border.color: note.activeFocus ? Theme.primary : Theme.outline
                }
            }
        }
    }
}
