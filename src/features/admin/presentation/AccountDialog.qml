import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Ostrelo

// "Add account": name, address, a temporary password and the role (worker or foreman). A
// failure keeps the dialog and what was typed (the screen says why).
AppDialog {
    id: dialog
    objectName: "accountDialog"
    required property var model
    property var errors: ({})
    maximumWidth: 460

    onOpened: {
        fullName.text = ""; email.text = ""; password.text = ""
        role.currentIndex = 0
        errors = {}
        fullName.field.forceActiveFocus()
    }
    Connections {
        target: dialog.model
        function onCreated() { dialog.close() }
    }
    function save() {
        errors = model.checkAccount(fullName.text, email.text, password.text)
        if (Object.keys(errors).length === 0)
            model.createAccount(email.text, fullName.text, password.text, role.currentIndex === 1 ? "foreman" : "worker")
    }

    contentItem: ColumnLayout {
        spacing: Theme.space12
        AppText { text: qsTr("Add account"); font: Theme.titleMedium }
        AppTextField {
            id: fullName
            objectName: "accountFullName"
            Layout.fillWidth: true
            label: qsTr("Full name")
            capitaliseWords: true
            errorText: dialog.errors.fullName || ""
        }
        AppTextField {
            id: email
            objectName: "accountEmail"
            Layout.fillWidth: true
            label: qsTr("Email")
            inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
            errorText: dialog.errors.email || ""
        }
        AppTextField {
            id: password
            objectName: "accountPassword"
            Layout.fillWidth: true
            label: qsTr("Temporary password")
            echoMode: TextInput.Password
            errorText: dialog.errors.password || ""
            onAccepted: dialog.save()
        }
        SegmentedControl {
            id: role
            objectName: "accountRole"
            Layout.fillWidth: true
            options: [{ key: "worker", label: qsTr("Worker") }, { key: "foreman", label: qsTr("Foreman") }]
            onActivated: index => currentIndex = index
        }
        RowLayout {
            Layout.alignment: Qt.AlignRight
            AppButton { kind: "text"; text: qsTr("Cancel"); enabled: !dialog.model.busy; onClicked: dialog.close() }
            AppButton {
                objectName: "saveAccount"
                text: qsTr("Save")
                enabled: !dialog.model.busy
                busy: dialog.model.busy
                onClicked: dialog.save()
            }
        }
    }
}
