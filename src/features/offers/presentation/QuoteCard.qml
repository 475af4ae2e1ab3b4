import QtQuick
import QtQuick.Layouts
import Ostrelo

// One quote in the list: the day badge, the heading over number, date and customer, the
// total and a menu (edit, delete); the position titles as pills, the descriptions, and the
// photos. Tapping opens the quote.
AppCard {
    id: card
    required property string offerId
    required property string day
    required property string heading
    required property string details
    required property string totalText
    required property string title
    required property var positionTitles
    required property var descriptions
    required property var photos
    property bool current: false
    signal open()
    signal edit()
    signal remove()
    objectName: "offerCard_" + offerId
    borderColor: current ? Theme.primary : Theme.outline
    padding: Theme.space12
    height: content.implicitHeight + 2 * padding

    // Behind the content, so that the menu button and the photos keep their own clicks.
    MouseArea {
        objectName: "offerCardTap_" + card.offerId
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
                AppText {
                    anchors.centerIn: parent
                    text: card.day
                    font: Theme.titleMedium
                    color: Theme.onPrimaryContainer
                    wrapMode: Text.NoWrap
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                AppText {
                    objectName: "offerHeading"
                    Layout.fillWidth: true
                    text: card.heading
                    font: Theme.titleSmall
                    elide: Text.ElideRight
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                }
                AppText {
                    objectName: "offerDetails"
                    Layout.fillWidth: true
                    text: card.details
                    font: Theme.bodySmall
                    color: Theme.muted
                    elide: Text.ElideRight
                    wrapMode: Text.NoWrap
                    maximumLineCount: 1
                }
            }
            AppText {
                objectName: "offerTotal"
                text: card.totalText
                font: Theme.titleSmall
                wrapMode: Text.NoWrap
            }
            SquareIconButton {
                id: menuButton
                objectName: "offerMenu_" + card.offerId
                size: 40
                iconName: "more_vert"
                tooltip: qsTr("More")
                onClicked: menu.open()
                AppMenu {
                    id: menu
                    y: menuButton.height
                    AppMenuItem {
                        objectName: "offerEdit_" + card.offerId
                        text: qsTr("Edit quote")
                        iconName: "edit"
                        onTriggered: card.edit()
                    }
                    AppMenuItem {
                        objectName: "offerDelete_" + card.offerId
                        text: qsTr("Delete quote")
                        iconName: "delete"
                        danger: true
                        onTriggered: card.remove()
                    }
                }
            }
        }
        Flow {
            Layout.fillWidth: true
            visible: card.positionTitles.length > 0
            spacing: 6
            Repeater {
                model: card.positionTitles
                AppPill {
                    required property string modelData
                    width: Math.min(implicitWidth, card.width - 2 * card.padding)
                    icon: "check"
                    label: modelData
                }
            }
        }
        Repeater {
            model: card.descriptions
            AppText {
                required property string modelData
                Layout.fillWidth: true
                text: modelData
                font: Theme.bodySmall
                color: Theme.muted
                wrapMode: Text.Wrap
            }
        }
        PhotoGrid {
            objectName: "offerPhotos"
            Layout.fillWidth: true
            visible: card.photos.length > 0
            photos: card.photos
            tileSize: 60
        }
    }
}
