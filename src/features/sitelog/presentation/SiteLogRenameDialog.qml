import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import QtQuick.Layouts
import Ostrelo

// Renames the site: one field "Site", filled with the current name and focused; "Save" (or
// Enter) asks to save while the name is not blank. Escape cancels.
Popup {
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

    parent: T.Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(parent ? parent.width - 32 : 440, 440)
    modal: true
    focus: true
    padding: 24
    closePolicy: Popup.CloseOnEscape
    onOpened: {
        nameField.field.forceActiveFocus()
        nameField.field.selectAll()
    }

    background: Rectangle {
        radius: Theme.radiusSheet
        color: Theme.surface
        border.width: 1
        border.color: Theme.outline
    }
    T.Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, 0.45) }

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
