import QtQuick
import QtQuick.Layouts
import Ostrelo

// The signed-in account: initial, name, e-mail and role, a line on what the role does, and
// the company and foreman.
AppCard {
    id: card
    required property var model
    readonly property string role: model.role
    Layout.fillWidth: true
    Layout.preferredHeight: column.implicitHeight + 2 * padding

    component Fact: ColumnLayout {
        property string label: ""
        property string value: ""
        property alias valueName: valueText.objectName
        spacing: 2
        AppText {
            text: parent.label.toUpperCase()
            font: Theme.labelSmall
            color: Theme.muted
        }
        AppText {
            id: valueText
            Layout.fillWidth: true
            text: parent.value
            font: Theme.bodyMedium
            wrapMode: Text.Wrap
        }
    }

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
                radius: height / 2
                color: Theme.primaryContainer
                AppText {
                    objectName: "accountInitial"
                    anchors.centerIn: parent
                    text: card.model.initial
                    font: Theme.titleMedium
                    color: Theme.onPrimaryContainer
                }
            }
            Column {
                id: identity
                Layout.fillWidth: true
                spacing: 2
                AppText {
                    objectName: "accountName"
                    width: identity.width
                    text: card.model.fullName
                    font: Theme.titleMedium
                    elide: Text.ElideRight
                }
                AppText {
                    objectName: "accountEmail"
                    width: identity.width
                    text: card.model.email
                    color: Theme.muted
                    elide: Text.ElideRight
                }
                Item { width: 1; height: Theme.space4 }
                AppPill {
                    objectName: "accountRole"
                    width: Math.min(implicitWidth, identity.width)
                    tone: card.role === "admin" ? "accent" : "neutral"
                    icon: card.role === "admin" ? "admin_panel_settings"
                        : card.role === "foreman" ? "engineering" : "person"
                    label: card.role === "admin" ? qsTr("Admin")
                         : card.role === "foreman" ? qsTr("Foreman") : qsTr("Worker")
                }
            }
        }
        AppText {
            objectName: "accountRoleLine"
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            color: Theme.muted
            text: card.role === "admin" ? qsTr("You run the company: its accounts, roles and sites.")
                : card.role === "foreman" ? qsTr("You run a crew: open sites, approve workers, see everything your team records.")
                : qsTr("You record your own hours on your foreman's sites.")
        }
        Flow {
            Layout.fillWidth: true
            spacing: Theme.space24
            visible: card.model.companyName.length > 0 || card.model.foremanName.length > 0
            Fact {
                visible: card.model.companyName.length > 0
                width: Math.min(implicitWidth, column.width)
                label: qsTr("Company")
                value: card.model.companyName
                valueName: "accountCompany"
            }
            Fact {
                visible: card.model.foremanName.length > 0
                width: Math.min(implicitWidth, column.width)
                label: qsTr("Your foreman")
                value: card.model.foremanName
                valueName: "accountForeman"
            }
        }
    }
}
