import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Ostrelo

// One position of the quote editor: its number, title, description, quantity, unit, unit
// price and the line amount. The fields take their texts once; every edit goes to `vm` at once.
AppCard {
    id: card
    required property string lineId
    required property int number
    required property string title
    required property string description
    required property string quantityText
    required property string unit
    required property string unitPriceText
    required property string amountText
    property var vm
    property bool canRemove: false
    objectName: "quotePosition_" + lineId
    padding: Theme.space12
    height: body.implicitHeight + 2 * padding

    ColumnLayout {
        id: body
        width: parent.width
        spacing: Theme.space8
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.space8
            Rectangle {
                Layout.preferredWidth: 28
                Layout.preferredHeight: 28
                radius: height / 2
                color: Theme.primaryContainer
                Text {
                    objectName: "quotePositionNumber_" + card.lineId
                    anchors.centerIn: parent
                    text: card.number
                    font: Theme.labelLarge
                    color: Theme.onPrimaryContainer
                }
            }
            AppTextField {
                objectName: "quotePositionTitle_" + card.lineId
                Layout.fillWidth: true
                placeholder: qsTr("e.g. paint facade, two coats …")
                Accessible.name: qsTr("Title")
                Component.onCompleted: text = card.title
                field.onTextEdited: card.vm.setPositionTitle(card.lineId, text)
            }
            SquareIconButton {
                objectName: "quotePositionDelete_" + card.lineId
                visible: card.canRemove
                iconName: "close"
                iconColor: Theme.error
                tooltip: qsTr("Delete")
                onClicked: card.vm.removePosition(card.lineId)
            }
        }
        Text {
            Layout.fillWidth: true
            text: qsTr("Description of the work")
            font: Theme.labelLarge
            color: Theme.onSurface
            elide: Text.ElideRight
        }
        MultiLineField {
            objectName: "quotePositionDescription_" + card.lineId
            Layout.fillWidth: true
            minimumLines: 2
            maximumLines: 4
            placeholder: qsTr("Details for this position …")
            Component.onCompleted: text = card.description
            onEdited: text => card.vm.setPositionDescription(card.lineId, text)
        }
        // Quantity, unit, price and amount in one row; two rows of two on a narrow card.
        GridLayout {
            Layout.fillWidth: true
            columns: card.width >= 560 ? 4 : 2
            columnSpacing: 10
            rowSpacing: 10
            AppTextField {
                objectName: "quotePositionQuantity_" + card.lineId
                Layout.fillWidth: true
                Layout.preferredWidth: 3
                label: qsTr("Quantity")
                inputMethodHints: Qt.ImhFormattedNumbersOnly
                field.validator: RegularExpressionValidator { regularExpression: /[0-9.,]*/ }
                Component.onCompleted: text = card.quantityText
                field.onTextEdited: card.vm.setPositionQuantity(card.lineId, text)
            }
            AppTextField {
                objectName: "quotePositionUnit_" + card.lineId
                Layout.fillWidth: true
                Layout.preferredWidth: 2
                label: qsTr("Unit")
                Component.onCompleted: text = card.unit
                field.onTextEdited: card.vm.setPositionUnit(card.lineId, text)
            }
            AppTextField {
                id: priceField
                objectName: "quotePositionPrice_" + card.lineId
                Layout.fillWidth: true
                Layout.preferredWidth: 4
                label: qsTr("Unit price")
                inputMethodHints: Qt.ImhFormattedNumbersOnly
                field.validator: RegularExpressionValidator { regularExpression: /[0-9.,]*/ }
                field.rightPadding: 30
                Component.onCompleted: text = card.unitPriceText
                field.onTextEdited: card.vm.setPositionUnitPrice(card.lineId, text)
                Text {
                    parent: priceField.field
                    anchors.right: parent.right
                    anchors.rightMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    text: "€"
                    font: Theme.bodyLarge
                    color: Theme.muted
                }
            }
            Text {
                objectName: "quotePositionAmount_" + card.lineId
                Layout.fillWidth: true
                Layout.preferredWidth: 4
                Layout.alignment: Qt.AlignBottom
                Layout.bottomMargin: 14
                horizontalAlignment: Text.AlignRight
                text: card.amountText
                font: Theme.monoStrong
                color: Theme.onSurface
                elide: Text.ElideLeft
            }
        }
    }
}
