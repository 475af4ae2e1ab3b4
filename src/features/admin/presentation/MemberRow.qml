import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Ostrelo

// One person of a foreman's team: initial, name and address, a pill while waiting or
// blocked, and the one button that changes the status ("Approve", "Unblock" or "Block").
Rectangle {
    id: row
    required property var modelData
    property bool busy: false
    signal setActive(string id, bool active)
    readonly property string status: modelData.status
    objectName: "memberRow_" + modelData.email
    implicitHeight: layout.implicitHeight + 2 * Theme.space12
    radius: Theme.radiusCard
    color: Theme.surfaceLowest
    border.width: 1
    border.color: Theme.outline

    RowLayout {
        id: layout
        anchors.fill: parent
        anchors.margins: Theme.space12
        spacing: Theme.space12
        Rectangle {
            Layout.alignment: Qt.AlignTop
            implicitWidth: 40
            implicitHeight: 40
            radius: height / 2
            color: Theme.primaryContainer
            AppText {
                anchors.centerIn: parent
                text: row.modelData.initial
                font: Theme.titleSmall
                color: Theme.onPrimaryContainer
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Flow {
                Layout.fillWidth: true
                spacing: Theme.space8
                AppText {
                    width: Math.min(implicitWidth, parent.width)
                    text: row.modelData.fullName
                    font: Theme.titleSmall
                    wrapMode: Text.NoWrap
                    elide: Text.ElideRight
                }
                AppPill {
                    visible: row.status !== "active"
                    label: row.status === "blocked" ? qsTr("Access blocked") : qsTr("Waiting")
                    tone: row.status === "blocked" ? "danger" : "accent"
                }
            }
            AppText {
                Layout.fillWidth: true
                text: row.modelData.email
                color: Theme.muted
                elide: Text.ElideRight
            }
        }
        AppButton {
            objectName: "memberAction_" + row.modelData.email
            Layout.alignment: Qt.AlignVCenter
            kind: row.status === "active" ? "danger" : "filled"
            permission: "manageTeam"
            enabled: !row.busy
            text: row.status === "pending" ? qsTr("Approve")
                  : row.status === "blocked" ? qsTr("Unblock") : qsTr("Block")
            onClicked: row.setActive(row.modelData.id, row.status !== "active")
        }
    }
}
