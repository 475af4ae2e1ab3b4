import QtQuick
import QtQuick.Layouts
import Ostrelo

// The sums of the invoice being edited: subtotal and discount (when there is one), net, VAT
// per rate or the small-business note, and the total.
AppCard {
    id: root
    property var totals
    Layout.preferredHeight: column.implicitHeight + 2 * padding

    component Line: RowLayout {
        property alias label: labelText.text
        property alias value: valueText.text
        property bool strong: false
        property string name: ""
        Layout.fillWidth: true
        spacing: Theme.space12
        Text {
            id: labelText
            objectName: parent.name + "Label"
            Layout.fillWidth: true
            font: parent.strong ? Theme.titleMedium : Theme.bodyMedium
            color: Theme.onSurface
            wrapMode: Text.Wrap
        }
        Text {
            id: valueText
            objectName: parent.name + "Value"
            font: parent.strong ? Theme.monoStrong : Theme.mono
            color: Theme.onSurface
        }
    }

    ColumnLayout {
        id: column
        width: parent.width
        spacing: Theme.space8
        Line {
            name: "totalsSubtotal"
            visible: root.totals.hasDiscount
            label: qsTr("Subtotal")
            value: root.totals.subtotalText
        }
        Line {
            name: "totalsDiscount"
            visible: root.totals.hasDiscount
            label: qsTr("Discount %1 %").arg(root.totals.discountLabelPercent)
            value: root.totals.discountText
        }
        Line {
            name: "totalsNet"
            label: qsTr("Net")
            value: root.totals.netText
        }
        Repeater {
            model: root.totals.vatRows
            delegate: Line {
                required property var modelData
                required property int index
                name: "totalsVat_" + index
                label: qsTr("VAT %1 %").arg(modelData.rate)
                value: modelData.amountText
            }
        }
        Text {
            objectName: "totalsSmallBusiness"
            Layout.fillWidth: true
            visible: root.totals.smallBusiness
            text: qsTr("VAT exempt — small business under § 6 (1) 27 UStG.")
            font: Theme.bodySmall
            color: Theme.muted
            wrapMode: Text.Wrap
        }
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: Theme.outline
        }
        Line {
            name: "totalsGross"
            strong: true
            label: qsTr("Total")
            value: root.totals.grossText
        }
    }
}
