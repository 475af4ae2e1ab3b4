import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Ostrelo

// The print design of an invoice: layout, accent colour, logo and sender line. `design` is
// the design shown (a DocumentDesign value); every choice calls `changed(newDesign)`, and the
// owner sets `design` from it.
ColumnLayout {
    id: root
    property var design
    signal changed(var design)
    spacing: Theme.space16

    InvoiceDesignModel {
        id: designModel
        design: root.design
        onEdited: design => root.changed(design)
    }

    AppText { text: qsTr("Layout"); font: Theme.labelLarge }
    Flow {
        Layout.fillWidth: true
        spacing: Theme.space12
        Repeater {
            model: [
                { key: "classic", label: qsTr("Classic") },
                { key: "band", label: qsTr("Color band") },
                { key: "minimal", label: qsTr("Minimal") }
            ]
            AbstractButton {
                id: tile
                required property var modelData
                readonly property bool chosen: designModel.layout === modelData.key
                objectName: "designLayout_" + modelData.key
                width: 110
                height: 140
                activeFocusOnTab: true
                Accessible.name: modelData.label
                Accessible.checked: chosen
                onClicked: designModel.chooseLayout(modelData.key)
                Keys.onReturnPressed: clicked()
                Keys.onEnterPressed: clicked()
                background: Rectangle {
                    radius: Theme.radiusButton
                    color: tile.chosen ? Theme.primaryContainer : Theme.surfaceLowest
                    border.width: tile.chosen || tile.activeFocus ? 2 : 1
                    border.color: tile.chosen || tile.activeFocus ? Theme.primary : Theme.outline
                }
                contentItem: Column {
                    spacing: Theme.space8
                    topPadding: Theme.space8
                    // The sketch of a page: an accent bar on top and four text lines.
                    Rectangle {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 70
                        height: 92
                        color: Theme.paper
                        border.color: Theme.paperOutline
                        Rectangle {
                            width: parent.width
                            height: tile.modelData.key === "band" ? 16 : 3
                            color: "#" + designModel.accentHex.substring(1)
                        }
                        Column {
                            x: 8
                            y: tile.modelData.key === "band" ? 24 : 12
                            spacing: 6
                            Repeater {
                                model: 4
                                Rectangle {
                                    required property int index
                                    width: index === 3 ? 30 : 54
                                    height: 4
                                    radius: Theme.radiusHairline
                                    color: Theme.paperRule
                                }
                            }
                        }
                    }
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: tile.modelData.label
                        font: Theme.labelMedium
                        color: Theme.onSurface
                    }
                }
            }
        }
    }

    AppText { text: qsTr("Accent color"); font: Theme.labelLarge }
    Row {
        spacing: Theme.space12
        Repeater {
            model: designModel.swatches
            AbstractButton {
                id: swatch
                required property var modelData
                readonly property bool chosen: designModel.accentHex === modelData.hex
                objectName: "designAccent_" + modelData.hex.substring(1)
                width: 36
                height: 36
                activeFocusOnTab: true
                hoverEnabled: true
                ToolTip.visible: hovered || activeFocus
                ToolTip.text: modelData.hex
                Accessible.name: modelData.hex
                Accessible.checked: chosen
                onClicked: designModel.chooseAccent(modelData.hex)
                Keys.onReturnPressed: clicked()
                Keys.onEnterPressed: clicked()
                background: Rectangle {
                    radius: Theme.radiusSwatch
                    color: swatch.modelData.color
                    border.width: swatch.activeFocus ? 3 : 0
                    border.color: Theme.primary
                }
                contentItem: Icon {
                    visible: swatch.chosen
                    name: "check"
                    size: 20
                    color: Theme.onPrimary
                }
            }
        }
    }

    RowLayout {
        Layout.fillWidth: true
        AppText { Layout.fillWidth: true; text: qsTr("Show company logo") }
        Switch {
            objectName: "designShowLogo"
            checked: designModel.showLogo
            onToggled: { designModel.chooseShowLogo(checked); checked = Qt.binding(() => designModel.showLogo) }
        }
    }
    ColumnLayout {
        Layout.fillWidth: true
        spacing: 2
        enabled: designModel.showLogo
        opacity: enabled ? 1 : 0.5
        RowLayout {
            Layout.fillWidth: true
            AppText { Layout.fillWidth: true; text: qsTr("Logo size") }
            AppText {
                objectName: "designLogoSizeLabel"
                text: Math.round(slider.value)
                font: Theme.labelLarge
            }
        }
        Slider {
            id: slider
            objectName: "designLogoSize"
            Layout.fillWidth: true
            from: 28
            to: 72
            stepSize: 11
            snapMode: Slider.SnapAlways
            value: designModel.logoSize
            onMoved: designModel.chooseLogoSize(value)
        }
    }
    RowLayout {
        Layout.fillWidth: true
        AppText { Layout.fillWidth: true; text: qsTr("Show sender line") }
        Switch {
            objectName: "designShowSender"
            checked: designModel.showSender
            onToggled: { designModel.chooseShowSender(checked); checked = Qt.binding(() => designModel.showSender) }
        }
    }
}
