import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Ostrelo

// One surface of the sheet editor: its number, name, two sides with what each side is, and
// the area. The fields take their texts once; every edit goes to `vm` at once. A side accepts
// digits with a comma or a point and says under the field when the text is no measurement.
AppCard {
    id: card
    required property string itemId
    required property int number
    required property string label
    required property string firstText
    required property string secondText
    required property int firstDimension
    required property int secondDimension
    required property string areaText
    property var vm
    property bool canRemove: false
    objectName: "measureItem_" + itemId
    padding: Theme.space12
    height: body.implicitHeight + 2 * padding

    component SideField: ColumnLayout {
        id: side
        property int which: 0
        property int dimension: 0
        property string startText: ""
        property string problem: ""
        spacing: 4
        ComboBox {
            id: dimensionBox
            objectName: "measureDimension_" + card.itemId + "_" + side.which
            Layout.fillWidth: true
            implicitHeight: 36
            font: Theme.labelLarge
            model: card.vm ? card.vm.dimensionLabels : []
            currentIndex: side.dimension
            Accessible.name: displayText
            onActivated: index => card.vm.setDimension(card.itemId, side.which, index)
            contentItem: Text {
                leftPadding: Theme.space8
                rightPadding: dimensionBox.indicator.width + 4
                text: dimensionBox.displayText
                font: dimensionBox.font
                color: Theme.onSurface
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
            }
            indicator: Icon {
                x: dimensionBox.width - width - Theme.space8
                anchors.verticalCenter: parent.verticalCenter
                name: "expand_more"
                size: 18
                color: Theme.muted
            }
            background: Rectangle {
                radius: Theme.radiusField
                color: dimensionBox.down ? Theme.surfaceHigh : "transparent"
                border.width: dimensionBox.visualFocus ? 2 : 0
                border.color: Theme.primary
            }
        }
        AppTextField {
            objectName: "measureSide_" + card.itemId + "_" + side.which
            Layout.fillWidth: true
            placeholder: "0.0"
            errorText: side.problem
            inputMethodHints: Qt.ImhFormattedNumbersOnly
            field.validator: RegularExpressionValidator { regularExpression: /[0-9.,]*/ }
            field.font: Theme.monoStrong
            Component.onCompleted: text = side.startText
            field.onTextEdited: side.problem = card.vm.setSide(card.itemId, side.which, text)
        }
    }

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
                    objectName: "measureItemNumber_" + card.itemId
                    anchors.centerIn: parent
                    text: card.number
                    font: Theme.labelLarge
                    color: Theme.onPrimaryContainer
                }
            }
            AppTextField {
                objectName: "measureItemLabel_" + card.itemId
                Layout.fillWidth: true
                placeholder: qsTr("Area")
                Accessible.name: qsTr("Area")
                Component.onCompleted: text = card.label
                field.onTextEdited: card.vm.setItemLabel(card.itemId, text)
            }
            SquareIconButton {
                objectName: "measureItemRemove_" + card.itemId
                visible: card.canRemove
                iconName: "close"
                iconColor: Theme.error
                tooltip: qsTr("Delete")
                onClicked: card.vm.removeItem(card.itemId)
            }
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.space8
            SideField {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.alignment: Qt.AlignTop
                which: 0
                dimension: card.firstDimension
                startText: card.firstText
            }
            Text {
                Layout.alignment: Qt.AlignTop
                Layout.topMargin: 52
                text: "×"
                font: Theme.titleMedium
                color: Theme.muted
            }
            SideField {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.alignment: Qt.AlignTop
                which: 1
                dimension: card.secondDimension
                startText: card.secondText
            }
        }
        Text {
            objectName: "measureItemArea_" + card.itemId
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignRight
            text: card.areaText
            font: Theme.monoStrong
            color: Theme.onSurface
        }
    }
}
