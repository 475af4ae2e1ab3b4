import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Ostrelo

// Renames the site: one field "Site", filled with the current name and focused; "Save" (or
// Enter) asks to save while the name is not blank. Escape cancels.
AppDialog {
    id: dialog
    objectName: "renameSiteDialog"
    signal saveRequested(string name)
    readonly property bool canSave: nameField.text.trim().length > 0

    function openFor(name) {
        nameField.text = name
        open()
    }
    function save() {
        if (canSave)
            saveRequested(nameField.text)
    }

    maximumWidth: 440
    closePolicy: Popup.CloseOnEscape
    onOpened: {
        nameField.field.forceActiveFocus()
        nameField.field.selectAll()
    }

    contentItem: ColumnLayout {
        spacing: 20
        AppText {
            objectName: "renameSiteTitle"
            Layout.fillWidth: true
            text: qsTr("Rename site")
            font: Theme.titleLarge
        }
        AppTextField {
            id: nameField
            objectName: "renameSiteField"
            Layout.fillWidth: true
            label: qsTr("Site")
            onAccepted: dialog.save()
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            Item { Layout.fillWidth: true }
            AppButton {
                objectName: "renameSiteCancel"
                kind: "text"
                text: qsTr("Cancel")
                onClicked: dialog.close()
            }
            AppButton {
                objectName: "renameSiteSave"
                text: qsTr("Save")
                enabled: dialog.canSave
                onClicked: dialog.save()
            }
        }
    }
}
