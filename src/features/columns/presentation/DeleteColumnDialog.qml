import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import QtQuick.Layouts
import Ostrelo

// Asks before a column is deleted; entries keep their values, which are no longer shown.
Popup {
    id: dialog
    objectName: "deleteColumnDialog"
    property var column: null

    function openFor(existing) {
        column = existing
        open()
    }

    parent: T.Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(parent ? parent.width - 32 : 400, 400)
    modal: true
    focus: true
    padding: 24
    closePolicy: Popup.CloseOnEscape

    ColumnsViewModel {
        id: viewModel
        onRemoved: succeeded => { if (succeeded) dialog.close() }
    }

    background: Rectangle {
        radius: Theme.radiusSheet
        color: Theme.surface
        border.width: 1
        border.color: Theme.outline
    }
    T.Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, 0.45) }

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
