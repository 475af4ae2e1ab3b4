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
        Flow {
            Layout.fillWidth: true
            spacing: Theme.space8
            ColumnLayout {
                spacing: 2
                AppText { text: qsTr("My team"); font: Theme.titleSmall }
                AppText { text: qsTr("Approve and manage your workers."); color: Theme.muted }
            }
            AppPill {
                objectName: "teamPendingPill"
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
        AppText {
            objectName: "noWorkers"
            visible: panel.team.members.length === 0 && !panel.team.status.hasError
            text: qsTr("No workers assigned yet.")
            color: Theme.muted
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
