import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Ostrelo

// Asks before a column is deleted; entries keep their values, which are no longer shown.
AppDialog {
    id: dialog
    objectName: "deleteColumnDialog"
    property var column: null

    function openFor(existing) {
        column = existing
        open()
    }

    closePolicy: Popup.CloseOnEscape

    ColumnsViewModel {
        id: viewModel
        onRemoved: succeeded => { if (succeeded) dialog.close() }
    }

    contentItem: ColumnLayout {
        spacing: 16
        Text {
            objectName: "deleteColumnTitle"
            text: qsTr("Delete column")
            font: Theme.titleLarge
            color: Theme.onSurface
        }
        Text {
            objectName: "deleteColumnLabel"
            text: dialog.column ? dialog.column.label : ""
            font: Theme.bodyLarge
            color: Theme.onSurface
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            Item { Layout.fillWidth: true }
            AppButton {
                objectName: "deleteColumnCancel"
                kind: "text"
                text: qsTr("Cancel")
                enabled: !viewModel.busy
                onClicked: dialog.close()
            }
            AppButton {
                objectName: "deleteColumnConfirm"
                kind: "danger"
                text: qsTr("Delete")
                enabled: !viewModel.busy
                onClicked: if (dialog.column) viewModel.remove(dialog.column.id)
            }
        }
    }
}
