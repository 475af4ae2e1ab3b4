import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Ostrelo

// The company's extra site-log columns: add, reorder, change and delete them.
AppCard {
    id: panel
    Layout.preferredHeight: column.implicitHeight + 2 * padding

    ColumnsViewModel { id: columnsVm }

    function popup(loader) {
        loader.active = true
        return loader.item
    }

    ColumnLayout {
        id: column
        width: parent.width
        spacing: Theme.space12
        // The title beside "Column"; narrow, the button below it.
        GridLayout {
            Layout.fillWidth: true
            columns: width >= 520 ? 2 : 1
            columnSpacing: Theme.space12
            rowSpacing: Theme.space8
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                AppText { text: qsTr("Custom columns"); font: Theme.titleSmall }
                AppText { Layout.fillWidth: true; text: qsTr("Extra fields shown in every site table."); color: Theme.muted; wrapMode: Text.Wrap }
            }
            AppButton {
                objectName: "addColumn"
                Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
                iconName: "add"
                text: qsTr("Column")
                permission: "manageTeam"
                onClicked: panel.popup(columnLoader).openFor(null)
            }
        }
        AppText {
            objectName: "noColumns"
            visible: rows.count === 0
            text: qsTr("No custom columns yet.")
            color: Theme.muted
        }
        Repeater {
            id: rows
            model: columnsVm.columns
            ColumnRow {
                id: row
                required property int index
                required property var model
                readonly property var column: ({ id: model.id, label: model.label, type: model.type })
                objectName: "adminColumn_" + index
                Layout.fillWidth: true
                label: model.label
                type: model.type
                isFirst: index === 0
                isLast: index === rows.count - 1
                onMoveUpRequested: columnsVm.move(row.column.id, -1)
                onMoveDownRequested: columnsVm.move(row.column.id, 1)
                onEditRequested: panel.popup(columnLoader).openFor(row.column)
                onDeleteRequested: panel.popup(deleteColumnLoader).openFor(row.column)
            }
        }
    }

    Loader {
        id: columnLoader
        active: false
        sourceComponent: ColumnDialog {}
    }
    Loader {
        id: deleteColumnLoader
        active: false
        sourceComponent: DeleteColumnDialog {}
    }
}
