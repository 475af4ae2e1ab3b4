import QtQuick
import QtQuick.Layouts
import Ostrelo

// One receipt in the list: the kind's badge (up-right for income, down-left for an
// expense), the title over date and supplier, the photo count, the signed amount and a menu
// (edit, delete). Tapping opens the editor.
AppCard {
    id: card
    required property string receiptId
    required property bool income
    required property string heading
    required property string details
    required property int photoCount
    required property string amountText
    property bool current: false
    signal open()
    signal remove()
    objectName: "receiptRow_" + receiptId
    borderColor: current ? Theme.primary : Theme.outline
    padding: Theme.space12
    height: content.implicitHeight + 2 * padding

    MouseArea {
        objectName: "receiptRowTap_" + card.receiptId
        parent: card
        anchors.fill: parent
        z: -1
        cursorShape: Qt.PointingHandCursor
        onClicked: card.open()
    }

    RowLayout {
        id: content
        width: parent.width
        spacing: Theme.space12
        Rectangle {
            Layout.preferredWidth: 40
            Layout.preferredHeight: 40
            radius: height / 2
            color: card.income ? Theme.primaryContainer : Theme.surfaceHigh
            Icon {
                anchors.centerIn: parent
                name: card.income ? "north_east" : "south_west"
                color: card.income ? Theme.primary : Theme.onSurface
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            AppText {
                objectName: "receiptHeading"
                Layout.fillWidth: true
                text: card.heading
                font: Theme.titleSmall
                elide: Text.ElideRight
                wrapMode: Text.NoWrap
            }
            AppText {
                objectName: "receiptDetails"
                Layout.fillWidth: true
                text: card.details
                font: Theme.bodySmall
                color: Theme.muted
                elide: Text.ElideRight
                wrapMode: Text.NoWrap
            }
        }
        AppPill {
            visible: card.photoCount > 0
            icon: "photo_camera"
            label: String(card.photoCount)
        }
        AppText {
            objectName: "receiptAmount"
            text: card.amountText
            font: Theme.titleSmall
            color: card.income ? Theme.primary : Theme.onSurface
            wrapMode: Text.NoWrap
        }
        SquareIconButton {
            id: menuButton
            objectName: "receiptMenu_" + card.receiptId
            size: 40
            iconName: "more_vert"
            tooltip: qsTr("More")
            onClicked: menu.open()
            AppMenu {
                id: menu
                y: menuButton.height
                AppMenuItem {
                    objectName: "receiptEdit_" + card.receiptId
                    text: qsTr("Edit")
                    iconName: "edit"
                    onTriggered: card.open()
                }
                AppMenuItem {
                    objectName: "receiptDelete_" + card.receiptId
                    text: qsTr("Delete")
                    iconName: "delete"
                    danger: true
                    onTriggered: card.remove()
                }
            }
        }
    }
}
