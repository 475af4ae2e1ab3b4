import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import QtQuick.Layouts
import Ostrelo

// The add/edit sheet of an employee: from the bottom on phones, centred on wider windows.
// Success closes it; a failure stays in it and is reported through `message`.
Popup {
    id: sheet
    signal message(string text)
    readonly property bool compact: parent ? parent.width < Theme.compactBelow : true

    function openFor(employeeId) {
        form.edit(employeeId)
        nameField.text = form.initialName
        emailField.text = form.initialEmail
        withPassword.checked = false
        passwordField.text = ""
        open()
    }
    function save() {
        if (!form.busy)
            form.save(nameField.text, emailField.text, withPassword.checked, passwordField.text)
    }

    parent: T.Overlay.overlay
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    width: compact ? parent.width : Math.min(520, parent.width - 48)
    height: Math.min(column.implicitHeight + topPadding + bottomPadding, parent.height * 0.9)
    x: compact ? 0 : (parent.width - width) / 2
    y: compact ? parent.height - height : (parent.height - height) / 2
    padding: 20
    topPadding: 24
    onOpened: nameField.field.forceActiveFocus()

    EmployeeFormViewModel {
        id: form
        onDone: sheet.close()
        onMessage: text => sheet.message(text)
    }

    background: Rectangle {
        color: Theme.surfaceLowest
        radius: Theme.radiusSheet
        border.width: sheet.compact ? 0 : 1
        border.color: Theme.outline
        // Square bottom corners when the sheet sits on the bottom edge.
        Rectangle {
            visible: sheet.compact
            anchors.bottom: parent.bottom
            width: parent.width
            height: Theme.radiusSheet
            color: parent.color
        }
    }
    T.Overlay.modal: Rectangle { color: Theme.scrim }

    contentItem: Flickable {
        objectName: "employeeSheet"
        contentHeight: column.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ColumnLayout {
            id: column
            width: parent.width
            spacing: 14
            AppText {
                objectName: "employeeSheetTitle"
                Layout.fillWidth: true
                text: form.isNew ? qsTr("Add employee") : qsTr("Edit employee")
                font: Theme.titleLarge
            }
            AppTextField {
                id: nameField
                objectName: "employeeName"
                Layout.fillWidth: true
                label: qsTr("Full name")
                errorText: form.nameError
                onAccepted: sheet.save()
            }
            AppTextField {
                id: emailField
                objectName: "employeeEmail"
                Layout.fillWidth: true
                label: qsTr("Email")
                errorText: form.emailError
                inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
                onAccepted: sheet.save()
            }
            ThemedSwitch {
                id: withPassword
                objectName: "temporaryPasswordSwitch"
                visible: form.isNew
                text: qsTr("Temporary password")
            }
            AppTextField {
                id: passwordField
                objectName: "temporaryPassword"
                visible: form.isNew && withPassword.checked
                Layout.fillWidth: true
                label: qsTr("Temporary password")
                echoMode: TextInput.Password
                errorText: form.passwordError
                onAccepted: sheet.save()
            }
            RowLayout {
                Layout.fillWidth: true
                Layout.topMargin: 6
                spacing: 8
                AppButton {
                    objectName: "deleteEmployee"
                    visible: !form.isNew
                    kind: "danger"
                    iconName: "delete"
                    text: qsTr("Delete")
                    enabled: !form.busy
                    onClicked: form.remove()
                }
                Item { Layout.fillWidth: true }
                AppButton {
                    objectName: "saveEmployee"
                    text: qsTr("Save")
                    busy: form.busy
                    enabled: !form.busy
                    onClicked: sheet.save()
                }
            }
        }
    }
}
