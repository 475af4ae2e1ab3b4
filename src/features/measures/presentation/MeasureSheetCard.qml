import QtQuick
import QtQuick.Layouts
import Ostrelo

// One calculation in the list: an icon tile, its name, its month and pills with the total
// area, the number of surfaces and of photos; a menu to edit or delete. Tapping opens it.
AppCard {
    id: card
    required property string sheetId
    required property string heading
    required property string name
    required property string periodText
    required property string areaText
    required property string itemsText
    required property int photoCount
    property bool current: false
    signal open()
    signal remove()
    objectName: "sheetCard_" + sheetId
    borderColor: current ? Theme.primary : Theme.outline
    padding: Theme.space12
    height: content.implicitHeight + 2 * padding

    MouseArea {
        objectName: "sheetCardTap_" + card.sheetId
        parent: card
        anchors.fill: parent
        z: -1
        cursorShape: Qt.PointingHandCursor
        onClicked: card.open()
    }

    ColumnLayout {
        id: content
        width: parent.width
        spacing: Theme.space8
        RowLayout {
            Layout.fillWidth: true
            spacing: 12
            Rectangle {
                Layout.preferredWidth: 46
                Layout.preferredHeight: 46
                radius: Theme.radiusButton
                color: Theme.primaryContainer
                Icon {
                    anchors.centerIn: parent
                    name: "square_foot"
                    size: 24
                    color: Theme.onPrimaryContainer
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                AppText {
                    objectName: "sheetHeading"
                    Layout.fillWidth: true
                    text: card.heading
                    font: Theme.titleSmall
                    elide: Text.ElideRight
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                }
                AppText {
                    Layout.fillWidth: true
                    text: card.periodText
                    font: Theme.bodySmall
                    color: Theme.muted
                    elide: Text.ElideRight
                    wrapMode: Text.NoWrap
                }
            }
            SquareIconButton {
                id: menuButton
                objectName: "sheetMenu_" + card.sheetId
                size: 40
                iconName: "more_vert"
                tooltip: qsTr("More")
                onClicked: menu.open()
                AppMenu {
                    id: menu
                    y: menuButton.height
                    AppMenuItem {
                        objectName: "sheetEdit_" + card.sheetId
                        text: qsTr("Edit calculation")
                        iconName: "edit"
                        onTriggered: card.open()
                    }
                    AppMenuItem {
                        objectName: "sheetDelete_" + card.sheetId
                        text: qsTr("Delete calculation")
                        iconName: "delete"
                        danger: true
                        onTriggered: card.remove()
                    }
                }
            }
        }
        Flow {
            Layout.fillWidth: true
            spacing: 6
            AppPill {
                objectName: "sheetArea"
                tone: "success"
                icon: "square_foot"
                label: card.areaText
                monospace: true
            }
            AppPill {
                objectName: "sheetItems"
                icon: "crop_square"
                label: card.itemsText
            }
            AppPill {
                objectName: "sheetPhotos"
                visible: card.photoCount > 0
                icon: "photo_camera"
                label: String(card.photoCount)
            }
        }
    }
}
