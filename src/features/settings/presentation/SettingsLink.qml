import QtQuick
import QtQuick.Layouts
import Ostrelo

// One link of the settings: a card with an icon, a title, a line and an arrow, opening its
// target when tapped.
AppCard {
    id: link
    property string iconName: ""
    property string title: ""
    property string line: ""
    // The right the target needs (see AppButton); empty: any active member.
    property string permission: ""
    property bool danger: false
    clickable: true
    Layout.fillWidth: true
    Layout.preferredHeight: row.implicitHeight + 2 * padding
    Accessible.role: Accessible.Link
    Accessible.name: title

    RowLayout {
        id: row
        width: parent.width
        spacing: Theme.space12
        Rectangle {
            Layout.alignment: Qt.AlignVCenter
            implicitWidth: 40
            implicitHeight: 40
            radius: Theme.radiusButton
            color: link.danger ? Theme.errorContainer : Theme.primaryContainer
            Icon {
                anchors.centerIn: parent
                name: link.iconName
                size: 22
                color: link.danger ? Theme.error : Theme.onPrimaryContainer
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            AppText {
                Layout.fillWidth: true
                text: link.title
                font: Theme.titleSmall
                color: link.danger ? Theme.error : Theme.onSurface
                wrapMode: Text.Wrap
            }
            AppText {
                Layout.fillWidth: true
                visible: text.length > 0
                text: link.line
                font: Theme.bodySmall
                color: Theme.muted
                wrapMode: Text.Wrap
            }
        }
        Icon {
            Layout.alignment: Qt.AlignVCenter
            name: "chevron_right"
            size: 22
            color: Theme.muted
        }
    }
}
