import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Ostrelo

// "My team": the people a foreman leads, with the waiting ones marked, and approving,
// blocking and unblocking them (`team` is a TeamViewModel).
AppCard {
    id: panel
    required property var team
    objectName: "teamPanel"
    Layout.preferredHeight: column.implicitHeight + 2 * padding

    ColumnLayout {
        id: column
        width: parent.width
        spacing: Theme.space12
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.space8
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                AppText { Layout.fillWidth: true; text: qsTr("My team"); font: Theme.titleSmall }
                AppText { Layout.fillWidth: true; text: qsTr("Approve and manage your workers."); color: Theme.muted }
            }
            AppPill {
                objectName: "teamPendingPill"
                Layout.alignment: Qt.AlignTop
                visible: panel.team.pendingCount > 0
                label: panel.team.pendingText
                tone: "accent"
            }
        }
        ErrorView {
            Layout.fillWidth: true
            visible: panel.team.status.hasError && !panel.team.status.hasValue
            status: panel.team.status
        }
        Rectangle {
            objectName: "noWorkers"
            Layout.fillWidth: true
            visible: panel.team.status.hasValue && panel.team.members.length === 0
            implicitHeight: noWorkersText.implicitHeight + 2 * Theme.space16
            radius: Theme.radiusCard
            color: Theme.surfaceHigh
            AppText {
                id: noWorkersText
                anchors.fill: parent
                anchors.margins: Theme.space16
                text: qsTr("No workers assigned yet.")
                color: Theme.muted
            }
        }
        Repeater {
            model: panel.team.members
            MemberRow {
                Layout.fillWidth: true
                busy: panel.team.busy
                onSetActive: (id, active) => panel.team.setActive(id, active)
            }
        }
    }
}
