import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Ostrelo

// Asks before a calculation is deleted: its name (or "Delete calculation"), "Cancel" and
// "Delete".
AppDialog {
    id: dialog
    objectName: "deleteSheetDialog"
    property string sheetId
    property string name
    property bool busy: false
    signal confirmed(string sheetId)

    function openFor(id, name) {
        sheetId = id
        dialog.name = name
        open()
    }

    closePolicy: Popup.CloseOnEscape

    contentItem: ColumnLayout {
        spacing: 16
        Text {
            text: qsTr("Delete calculation")
            font: Theme.titleLarge
            color: Theme.onSurface
            Layout.fillWidth: true
            wrapMode: Text.Wrap
        }
        Text {
            objectName: "deleteSheetLabel"
            text: dialog.name.trim().length > 0 ? dialog.name : qsTr("Delete calculation")
            font: Theme.bodyLarge
            color: Theme.onSurface
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }
        Flow {
            Layout.fillWidth: true
            layoutDirection: Qt.RightToLeft
            spacing: 8
            AppButton {
                objectName: "deleteSheetConfirm"
                kind: "danger"
                text: qsTr("Delete")
                enabled: !dialog.busy
                onClicked: {
                    dialog.confirmed(dialog.sheetId)
                    dialog.close()
                }
            }
            AppButton {
                objectName: "deleteSheetCancel"
                kind: "text"
                text: qsTr("Cancel")
                onClicked: dialog.close()
            }
        }
    }
}
