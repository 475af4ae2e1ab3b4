import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Ostrelo

// Asks before a quote is deleted: its title (or "Delete quote"), "Cancel" and "Delete".
AppDialog {
    id: dialog
    objectName: "deleteQuoteDialog"
    property string offerId
    property string title
    property bool busy: false
    signal confirmed(string offerId)

    function openFor(id, title) {
        offerId = id
        dialog.title = title
        open()
    }

    closePolicy: Popup.CloseOnEscape

    contentItem: ColumnLayout {
        spacing: 16
        Text {
            text: qsTr("Delete quote")
            font: Theme.titleLarge
            color: Theme.onSurface
            Layout.fillWidth: true
            wrapMode: Text.Wrap
        }
        Text {
            objectName: "deleteQuoteLabel"
            text: dialog.title.trim().length > 0 ? dialog.title : qsTr("Delete quote")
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
                objectName: "deleteQuoteConfirm"
                kind: "danger"
                text: qsTr("Delete")
                enabled: !dialog.busy
                onClicked: {
                    dialog.confirmed(dialog.offerId)
                    dialog.close()
                }
            }
            AppButton {
                objectName: "deleteQuoteCancel"
                kind: "text"
                text: qsTr("Cancel")
                onClicked: dialog.close()
            }
        }
    }
}
