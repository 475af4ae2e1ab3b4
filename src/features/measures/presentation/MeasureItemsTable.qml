import QtQuick
import QtQuick.Layouts
import Ostrelo

// The surfaces as a read-only table: name, both sides with what they are, and the area.
AppCard {
    id: table
    property var model
    property var dimensionLabels: []
    objectName: "measureItemsTable"
    padding: Theme.space12
    height: rows.implicitHeight + 2 * padding

    component Cell: Text {
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        font: Theme.bodyMedium
        color: Theme.onSurface
        elide: Text.ElideRight
    }

    ColumnLayout {
        id: rows
        width: parent.width
        spacing: Theme.space8
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.space8
            Cell { text: qsTr("Area"); font: Theme.labelLarge; color: Theme.muted }
            Cell { text: qsTr("Measurement"); font: Theme.labelLarge; color: Theme.muted }
            Cell { text: qsTr("Measurement"); font: Theme.labelLarge; color: Theme.muted }
            Cell {
                text: "m²"
                font: Theme.labelLarge
                color: Theme.muted
                horizontalAlignment: Text.AlignRight
            }
        }
        Repeater {
            model: table.model
            delegate: ColumnLayout {
                required property string itemId
                required property string label
                required property string firstValue
                required property string secondValue
                required property int firstDimension
                required property int secondDimension
                required property string areaText
                Layout.fillWidth: true
                spacing: Theme.space8
                Rectangle { Layout.fillWidth: true; height: 1; color: Theme.outline }
                RowLayout {
                    objectName: "measureTableRow_" + itemId
                    Layout.fillWidth: true
                    spacing: Theme.space8
                    Cell { text: label.length > 0 ? label : "—"; Layout.alignment: Qt.AlignTop }
                    ColumnLayout {
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        spacing: 0
                        Cell { text: firstValue; font: Theme.monoStrong }
                        Cell {
                            text: table.dimensionLabels[firstDimension] || ""
                            font: Theme.bodySmall
                            color: Theme.muted
                        }
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        spacing: 0
                        Cell { text: secondValue; font: Theme.monoStrong }
                        Cell {
                            text: table.dimensionLabels[secondDimension] || ""
                            font: Theme.bodySmall
                            color: Theme.muted
                        }
                    }
                    Cell {
                        Layout.alignment: Qt.AlignTop
                        text: areaText.replace(" m²", "")
                        font: Theme.monoStrong
                        horizontalAlignment: Text.AlignRight
                    }
                }
            }
        }
    }
}
