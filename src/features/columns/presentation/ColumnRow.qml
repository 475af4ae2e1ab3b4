import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Ostrelo

// One column in a list of columns: its type, its name and the buttons to reorder, change and
// delete it. The list decides what the buttons do.
Item {
    id: row
    property string label: ""
    property string type: "text"
    property bool isFirst: false
    property bool isLast: false
    signal moveUpRequested()
    signal moveDownRequested()
    signal editRequested()
    signal deleteRequested()

    implicitHeight: 56
    implicitWidth: 480

    RowLayout {
        anchors.fill: parent
        spacing: 8
        Icon {
            objectName: "columnTypeIcon"
            name: row.type === "number" ? "tag" : "short_text"
            size: 22
            color: Theme.muted
        }
        Text {
            objectName: "columnRowLabel"
            text: row.label
            font: Theme.bodyLarge
            color: Theme.onSurface
            elide: Text.ElideRight
            Layout.fillWidth: true
            Layout.leftMargin: 4
        }
        SquareIconButton {
            objectName: "columnMoveUp"
            iconName: "arrow_upward"
            tooltip: qsTr("Move up")
            Accessible.name: tooltip
            enabled: !row.isFirst
            onClicked: row.moveUpRequested()
        }
        SquareIconButton {
            objectName: "columnMoveDown"
            iconName: "arrow_downward"
            tooltip: qsTr("Move down")
            Accessible.name: tooltip
            enabled: !row.isLast
            onClicked: row.moveDownRequested()
        }
        SquareIconButton {
            objectName: "columnEdit"
            iconName: "edit"
            tooltip: qsTr("Edit")
            Accessible.name: tooltip
            onClicked: row.editRequested()
        }
        SquareIconButton {
            id: deleteButton
            objectName: "columnDelete"
            iconName: "delete"
            tooltip: qsTr("Delete column")
            Accessible.name: tooltip
            onClicked: row.deleteRequested()
            Binding {
                target: deleteButton.contentItem
                property: "color"
                value: Theme.error
            }
        }
    }
}
