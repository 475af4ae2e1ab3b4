import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Ostrelo

// Chooses or creates the customer of an offer or invoice in place. `customerId` is the
// selected customer (may be empty); `picked(customer)` reports a chosen or created customer,
// or null when the choice is cleared. Keyboard: typing filters, Up/Down move through the
// suggestions, Enter takes the highlighted one, Escape closes the list.
ColumnLayout {
    id: root
    property string customerId: ""
    signal picked(var customer)
    spacing: 6

    CustomerPickerModel {
        id: picker
        selectedId: root.customerId
        onChosen: customer => {
            input.closeList()
            root.picked(customer === undefined ? null : customer)
        }
        onPersonCreated: {
            first.text = ""
            last.text = ""
            email.text = ""
            formOpen = false
        }
        property bool formOpen: false
        onTextChanged: if (input.text !== text) input.text = text
    }

    // Above the field like the label of every other editor field, so that it stays in view
    // once a customer's name fills the field.
    Text {
        objectName: "customerPickerLabel"
        text: qsTr("Customers")
        font: Theme.labelLarge
        color: Theme.onSurface
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.space8
        SuggestionField {
            id: input
            objectName: "customerPickerInput"
            Layout.fillWidth: true
            rightPadding: input.text.length > 0 ? 44 : 14
            iconName: "badge"
            Accessible.name: qsTr("Customers")
            listObjectName: "customerSuggestions"
            listMaximumWidth: 460
            listMaximumHeight: 280
            model: picker.suggestions
            Component.onCompleted: text = picker.text
            onTextEdited: picker.text = text
            onChosen: index => picker.choose(index)
            SquareIconButton {
                objectName: "customerPickerClear"
                visible: input.text.length > 0
                size: 36
                iconName: "close"
                tooltip: qsTr("Clear filters")
                focusPolicy: Qt.NoFocus
                anchors.right: parent.right
                anchors.rightMargin: 6
                anchors.verticalCenter: parent.verticalCenter
                onClicked: picker.clear()
            }
            delegate: SuggestionRow {
                id: entry
                required property string customerId
                required property string title
                required property string subtitle
                required property bool isCreate
                objectName: isCreate ? "customerSuggestionCreate" : "customerSuggestion_" + customerId
                height: subtitle.length > 0 ? 52 : 42
                contentItem: RowLayout {
                    spacing: 10
                    Icon {
                        visible: entry.isCreate
                        name: "add"
                        size: 18
                        color: Theme.primary
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 0
                        Text {
                            Layout.fillWidth: true
                            text: entry.title
                            font: Theme.bodyMedium
                            color: entry.isCreate ? Theme.primary : Theme.onSurface
                            elide: Text.ElideRight
                        }
                        Text {
                            Layout.fillWidth: true
                            visible: entry.subtitle.length > 0
                            text: entry.subtitle
                            font: Theme.bodySmall
                            color: Theme.muted
                            elide: Text.ElideRight
                        }
                    }
                }
            }
        }
        SquareIconButton {
            objectName: "customerPickerNew"
            size: 48
            selected: true
            iconName: picker.formOpen ? "close" : "add"
            tooltip: qsTr("New customer")
            onClicked: {
                picker.formOpen = !picker.formOpen
                if (picker.formOpen)
                    first.field.forceActiveFocus()
            }
        }
    }
    AppText {
        objectName: "customerPickerAddress"
        visible: picker.addressText.length > 0
        Layout.fillWidth: true
        text: picker.addressText
        font: Theme.bodySmall
        color: Theme.muted
        elide: Text.ElideRight
    }
    AppCard {
        objectName: "customerPickerForm"
        visible: picker.formOpen
        Layout.fillWidth: true
        Layout.preferredHeight: inline.implicitHeight + 2 * padding
        padding: Theme.space12
        ColumnLayout {
            id: inline
            width: parent.width
            spacing: Theme.space8
            function submit() { picker.createPerson(first.text, last.text, email.text) }
            FieldRow {
                Layout.fillWidth: true
                AppTextField {
                    id: first
                    objectName: "customerPickerFirstName"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 100
                    label: qsTr("First name")
                }
                AppTextField {
                    id: last
                    objectName: "customerPickerLastName"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 100
                    label: qsTr("Last name")
                }
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.space8
                AppTextField {
                    id: email
                    objectName: "customerPickerEmail"
                    Layout.fillWidth: true
                    label: qsTr("Email")
                    inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
                    onAccepted: inline.submit()
                }
                AppButton {
                    objectName: "customerPickerSave"
                    Layout.alignment: Qt.AlignBottom
                    text: qsTr("Save")
                    busy: picker.busy
                    onClicked: inline.submit()
                }
            }
        }
    }
}
