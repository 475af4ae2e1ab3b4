import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Ostrelo

// Asks before something is deleted: a title, a question, "Cancel" and "Delete". Escape
// cancels; Enter presses the focused button ("Cancel" has the focus when it opens).
AppDialog {
    id: dialog
    property string title: ""
    property string message: ""
    signal confirmed()

    onOpened: cancelButton.forceActiveFocus()

    contentItem: ColumnLayout {
        spacing: 16
        AppText {
            objectName: dialog.objectName + "Title"
            Layout.fillWidth: true
            text: dialog.title
            font: Theme.titleLarge
        }
        AppText {
            objectName: dialog.objectName + "Message"
            Layout.fillWidth: true
            text: dialog.message
            font: Theme.bodyLarge
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            Item { Layout.fillWidth: true }
            AppButton {
                id: cancelButton
                objectName: dialog.objectName + "Cancel"
                kind: "text"
                text: qsTr("Cancel")
                Keys.onReturnPressed: clicked()
                Keys.onEnterPressed: clicked()
                onClicked: dialog.close()
            }
            AppButton {
                objectName: dialog.objectName + "Confirm"
                kind: "danger"
                text: qsTr("Delete")
                Keys.onReturnPressed: clicked()
                Keys.onEnterPressed: clicked()
                onClicked: {
                    dialog.close()
                    dialog.confirmed()
                }
            }
        }
    }
}
