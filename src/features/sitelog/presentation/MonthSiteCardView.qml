import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Ostrelo

// One site of the month overview: a tile, the name, the month with the last day worked, the
// crew as bubbles, and at the right the site's total time and number of entries. Tapping the
// card opens the site's log.
AppCard {
    id: card
    required property string siteId
    required property string name
    required property int year
    required property int month
    required property string detail
    required property var crewInitials
    required property var crewNames
    required property string crewMore
    required property string totalText
    required property string entriesText
    required property bool hasEntries
    objectName: "monthSiteCard_" + name
    clickable: true
    implicitHeight: column.implicitHeight + 2 * padding

    ColumnLayout {
        id: column
        width: parent.width
        spacing: Theme.space12

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.space12
            Rectangle {
                Layout.alignment: Qt.AlignTop
                implicitWidth: 48
                implicitHeight: 48
                radius: Theme.radiusButton
                color: Theme.primaryContainer
                Icon {
                    anchors.centerIn: parent
                    name: "construction"
                    size: 24
                    color: Theme.onPrimaryContainer
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                spacing: 2
                AppText {
                    objectName: "monthSiteName"
                    Layout.fillWidth: true
                    text: card.name
                    font: Theme.titleMedium
                    maximumLineCount: 2
                    elide: Text.ElideRight
                }
                AppText {
                    objectName: "monthSiteDetail_" + card.name
                    Layout.fillWidth: true
                    text: card.detail
                    font: Theme.bodySmall
                    color: Theme.muted
                }
                Row {
                    objectName: "monthSiteCrew_" + card.name
                    visible: card.crewInitials.length > 0
                    topPadding: 6
                    spacing: 4
                    Repeater {
                        model: card.crewInitials
                        delegate: Rectangle {
                            required property string modelData
                            required property int index
                            objectName: "crewBubble"
                            readonly property string initials: modelData
                            width: 28
                            height: 28
                            radius: height / 2
                            color: Theme.primaryContainer
                            border.width: 1
                            border.color: Theme.surfaceLowest
                            Text {
                                anchors.centerIn: parent
                                text: parent.initials
                                font: Theme.labelSmall
                                color: Theme.onPrimaryContainer
                            }
                            HoverHandler { id: bubbleHover }
                            ToolTip.visible: bubbleHover.hovered
                            ToolTip.text: card.crewNames[index] || ""
                        }
                    }
                    Rectangle {
                        objectName: "crewMore"
                        readonly property string text: card.crewMore
                        visible: card.crewMore.length > 0
                        width: Math.max(28, moreLabel.implicitWidth + 12)
                        height: 28
                        radius: height / 2
                        color: Theme.surfaceHigh
                        Text {
                            id: moreLabel
                            anchors.centerIn: parent
                            text: card.crewMore
                            font: Theme.labelSmall
                            color: Theme.muted
                        }
                    }
                }
            }
            ColumnLayout {
                Layout.alignment: Qt.AlignTop | Qt.AlignRight
                spacing: 2
                Text {
                    objectName: "monthSiteTotal_" + card.name
                    Layout.alignment: Qt.AlignRight
                    text: card.totalText
                    font: Theme.monoStrong
                    color: Theme.tertiary
                }
                Text {
                    objectName: "monthSiteEntries_" + card.name
                    Layout.alignment: Qt.AlignRight
                    text: card.entriesText
                    font: Theme.bodySmall
                    color: Theme.muted
                }
            }
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: Theme.outline
        }
        // The footer of the card: the way into the site log.
        RowLayout {
            Layout.fillWidth: true
            Item { Layout.fillWidth: true }
            Icon {
                name: "chevron_right"
                size: 20
                color: Theme.muted
            }
        }
    }
}
