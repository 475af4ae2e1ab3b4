import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Ostrelo

// Adds a column or changes one: its name and its type. Closes once the column is stored;
// stays open when storing failed.
AppDialog {
    id: dialog
    objectName: "columnDialog"
    // The column being changed (anything with id, label and type), or null for a new one.
    property var column: null
    // The chosen type: "text" or "number".
    property string type: "text"

    function openFor(existing) {
        column = existing || null
        labelField.text = column ? column.label : ""
        type = column && column.type === "number" ? "number" : "text"
        open()
    }
    function save() {
        viewModel.submit(column ? column.id : "", labelField.text, type)
    }

    maximumWidth: 440
    closePolicy: Popup.CloseOnEscape
    onOpened: labelField.field.forceActiveFocus()

    ColumnsViewModel {
        id: viewModel
        onSubmitted: succeeded => { if (succeeded) dialog.close() }
    }

    contentItem: ColumnLayout {
        spacing: 20
        Text {
            objectName: "columnDialogTitle"
            text: dialog.column ? qsTr("Column name") : qsTr("New column")
            font: Theme.titleLarge
            color: Theme.onSurface
            Layout.fillWidth: true
            elide: Text.ElideRight
        }
        AppTextField {
            id: labelField
            objectName: "columnLabel"
            label: qsTr("Column name")
            Layout.fillWidth: true
            onAccepted: dialog.save()
        }
        SegmentedControl {
            objectName: "columnType"
            Layout.fillWidth: true
            options: [
                { key: "text", label: qsTr("Text"), icon: "short_text" },
                { key: "number", label: qsTr("Number"), icon: "tag" }
            ]
            currentIndex: dialog.type === "number" ? 1 : 0
            onActivated: index => dialog.type = keyAt(index)
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            Item { Layout.fillWidth: true }
            AppButton {
                objectName: "columnCancel"
                kind: "text"
                text: qsTr("Cancel")
                enabled: !viewModel.busy
                onClicked: dialog.close()
            }
            AppButton {
                objectName: "columnSave"
                text: qsTr("Save")
                enabled: !viewModel.busy
                busy: viewModel.busy
                onClicked: dialog.save()
            }
        }
    }
}
