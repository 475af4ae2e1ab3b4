import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Ostrelo

// The positions of an invoice: one card per line (keyed by its id) with its description,
// quantity, unit, price, discount and VAT rate, the line's amounts, and "Add position".
// `model` is the editor's position list; every edit goes to it at once.
ColumnLayout {
    id: root
    property var model
    spacing: Theme.space12

    ColumnLayout {
        Layout.fillWidth: true
        spacing: 2
        Text {
            text: qsTr("Positions")
            font: Theme.titleMedium
            color: Theme.onSurface
        }
        Text {
            Layout.fillWidth: true
            text: qsTr("New words are remembered automatically.")
            font: Theme.bodySmall
            color: Theme.muted
            wrapMode: Text.Wrap
        }
    }

    Repeater {
        model: root.model.cards
        delegate: AppCard {
            id: card
            required property string lineId
            required property int number
            required property string description
            required property string quantityText
            required property string unit
            required property string unitPriceText
            required property string discountText
            required property double vatRate
            required property bool discounted
            required property string amountText
            required property string netText
            required property int filled
            readonly property var list: root.model
            readonly property var rates: [20, 13, 10, 0]
            readonly property int columns: width >= 760 ? grid.fieldCount
                                           : width >= 420 ? 3 : 2
            objectName: "positionCard_" + lineId
            Layout.fillWidth: true
            Layout.preferredHeight: body.implicitHeight + 2 * padding
            padding: Theme.space12

            // A chosen material puts its unit and price into the fields.
            onFilledChanged: {
                unitField.text = unit
                priceField.text = unitPriceText
            }

            ColumnLayout {
                id: body
                width: parent.width
                spacing: Theme.space8
                RowLayout {
                    Layout.fillWidth: true
                    spacing: Theme.space8
                    Text {
                        objectName: "positionNumber_" + card.lineId
                        text: card.number + "."
                        font: Theme.monoStrong
                        color: Theme.primary
                    }
                    SuggestionField {
                        id: descriptionField
                        objectName: "positionDescription_" + card.lineId
                        Layout.fillWidth: true
                        placeholderText: qsTr("Description")
                        Accessible.name: qsTr("Description")
                        listObjectName: "materialSuggestions_" + card.lineId
                        listMaximumWidth: 460
                        model: card.list.suggestionsFor(text)
                        Component.onCompleted: { text = card.description; cursorPosition = 0 }
                        onTextEdited: card.list.setDescription(card.lineId, text)
                        onChosen: index => {
                            const material = model[index]
                            closeList()
                            text = material.name
                            card.list.chooseMaterial(card.lineId, material.name)
                        }
                        delegate: SuggestionRow {
                            id: suggestion
                            required property var modelData
                            objectName: "materialSuggestion_" + modelData.name
                            contentItem: RowLayout {
                                spacing: Theme.space8
                                Text {
                                    Layout.fillWidth: true
                                    text: suggestion.modelData.name
                                    font: Theme.bodyMedium
                                    color: Theme.onSurface
                                    elide: Text.ElideRight
                                }
                                Text {
                                    text: suggestion.modelData.priceText
                                    font: Theme.mono
                                    color: Theme.muted
                                }
                            }
                        }
                    }
                    SquareIconButton {
                        objectName: "positionDelete_" + card.lineId
                        visible: card.list.canRemove
                        iconName: "delete"
                        iconColor: Theme.error
                        tooltip: qsTr("Delete")
                        onClicked: card.list.remove(card.lineId)
                    }
                }
                GridLayout {
                    id: grid
                    readonly property int fieldCount: card.list.smallBusiness ? 4 : 5
                    Layout.fillWidth: true
                    columns: card.columns
                    columnSpacing: 10
                    rowSpacing: 10
                    AppTextField {
                        objectName: "positionQuantity_" + card.lineId
                        Layout.fillWidth: true
                        Layout.preferredWidth: 100
                        label: qsTr("Quantity")
                        inputMethodHints: Qt.ImhFormattedNumbersOnly
                        Component.onCompleted: text = card.quantityText
                        field.onTextEdited: card.list.setQuantityText(card.lineId, text)
                    }
                    AppTextField {
                        id: unitField
                        objectName: "positionUnit_" + card.lineId
                        Layout.fillWidth: true
                        Layout.preferredWidth: 100
                        label: qsTr("Unit")
                        Component.onCompleted: text = card.unit
                        field.onTextEdited: card.list.setUnit(card.lineId, text)
                    }
                    AppTextField {
                        id: priceField
                        objectName: "positionPrice_" + card.lineId
                        Layout.fillWidth: true
                        Layout.preferredWidth: 100
                        label: qsTr("Unit price")
                        inputMethodHints: Qt.ImhFormattedNumbersOnly
                        Component.onCompleted: text = card.unitPriceText
                        field.onTextEdited: card.list.setUnitPriceText(card.lineId, text)
                    }
                    AppTextField {
                        objectName: "positionDiscount_" + card.lineId
                        Layout.fillWidth: true
                        Layout.preferredWidth: 100
                        label: qsTr("Discount %")
                        inputMethodHints: Qt.ImhFormattedNumbersOnly
                        Component.onCompleted: text = card.discountText
                        field.onTextEdited: card.list.setDiscountText(card.lineId, text)
                    }
                    EditorSelect {
                        objectName: "positionVat_" + card.lineId
                        visible: !card.list.smallBusiness
                        Layout.fillWidth: true
                        Layout.preferredWidth: 100
                        label: qsTr("VAT")
                        options: card.rates.map(rate => qsTr("%1 %").arg(rate))
                        currentIndex: card.rates.indexOf(card.vatRate)
                        onChosen: index => card.list.setVatRate(card.lineId,
                                                                index >= 0 ? card.rates[index] : 20)
                    }
                }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: Theme.space12
                    Item { Layout.fillWidth: true }
                    Text {
                        objectName: "positionAmount_" + card.lineId
                        visible: card.discounted
                        text: card.amountText
                        font.family: Theme.mono.family
                        font.pixelSize: Theme.mono.pixelSize
                        font.strikeout: true
                        color: Theme.muted
                    }
                    Text {
                        objectName: "positionNet_" + card.lineId
                        text: card.netText
                        font: Theme.monoStrong
                        color: Theme.onSurface
                    }
                }
            }
        }
    }

    AppButton {
        objectName: "addPosition"
        kind: "outlined"
        iconName: "add"
        text: qsTr("Add position")
        onClicked: root.model.add()
    }
}
