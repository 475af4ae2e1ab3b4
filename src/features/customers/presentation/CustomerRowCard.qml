import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Ostrelo

// One customer in the list: avatar letter, name, the line beneath, and the menu with "Edit"
// and "Delete". Tapping the card opens the customer.
AppCard {
    id: card
    required property string customerId
    required property string displayName
    required property string initial
    required property string subtitle
    property bool current: false
    signal open()
    signal edit()
    signal remove()
    objectName: "customerRow_" + customerId
    borderColor: current ? Theme.primary : Theme.outline
    padding: Theme.space12
    height: content.implicitHeight + 2 * padding

    // Behind the content, so that the menu button keeps its own clicks.
    MouseArea {
        objectName: "customerRowTap_" + card.customerId
        parent: card
        anchors.fill: parent
        z: -1
        cursorShape: Qt.PointingHandCursor
        onClicked: card.open()
    }

    RowLayout {
        id: content
        width: parent.width
        spacing: 12
        Rectangle {
            width: 40
            height: 40
            radius: height / 2
            color: Theme.primaryContainer
            AppText {
                objectName: "customerInitial_" + card.customerId
                anchors.centerIn: parent
                text: card.initial
                font: Theme.titleMedium
                color: Theme.onPrimaryContainer
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            AppText {
                objectName: "customerName_" + card.customerId
                Layout.fillWidth: true
                text: card.displayName
                font: Theme.titleSmall
                elide: Text.ElideRight
                wrapMode: Text.NoWrap
                maximumLineCount: 1
            }
            AppText {
                Layout.fillWidth: true
                visible: card.subtitle.length > 0
                text: card.subtitle
                font: Theme.bodySmall
                color: Theme.muted
                elide: Text.ElideRight
                wrapMode: Text.NoWrap
                maximumLineCount: 1
            }
        }
        SquareIconButton {
            id: menuButton
            objectName: "customerMenu_" + card.customerId
            size: 40
            iconName: "more_vert"
            tooltip: qsTr("More")
            onClicked: menu.open()
            AppMenu {
                id: menu
                y: menuButton.height
                AppMenuItem {
                    objectName: "customerEdit_" + card.customerId
                    text: qsTr("Edit")
                    iconName: "edit"
                    onTriggered: card.edit()
                }
                AppMenuItem {
                    objectName: "customerDelete_" + card.customerId
                    text: qsTr("Delete")
                    iconName: "delete"
                    danger: true
                    onTriggered: card.remove()
                }
            }
        }
    }
}
