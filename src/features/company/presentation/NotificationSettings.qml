import QtQuick
import QtQuick.Layouts
import Ostrelo

// The protocol e-mails: whether every new row is mailed, and to whom. The owner keeps the
// recipient's text (`recipient`), the on/off value and the busy flag, and stores what the
// switch and "Save" ask for.
ColumnLayout {
    id: root
    // The text of the recipient field.
    property alias recipient: recipientField.text
    property bool notificationsOn: true
    property bool busy: false
    // The right that changing the mails needs (see AppButton).
    property string permission: "manageRoles"
    signal switched(bool on)
    signal saveRequested()
    spacing: Theme.space12

    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.space12
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            AppText { Layout.fillWidth: true; text: qsTr("Protocol emails"); font: Theme.labelLarge; wrapMode: Text.Wrap }
            AppText {
                Layout.fillWidth: true
                text: qsTr("Every new row is summarised to this address. Switch it off to stop the mails.")
                color: Theme.muted
                font: Theme.bodySmall
                wrapMode: Text.Wrap
            }
        }
        ThemedSwitch {
            objectName: "notificationsSwitch"
            property string permission: root.permission
            checked: root.notificationsOn
            enabled: !root.busy
            Accessible.name: qsTr("Protocol emails")
            onToggled: {
                root.switched(checked)
                // The owner's value decides from now on (it is the new one once stored).
                checked = Qt.binding(() => root.notificationsOn)
            }
        }
    }
    AppTextField {
        id: recipientField
        objectName: "notificationRecipient"
        property string permission: root.permission
        Layout.fillWidth: true
        label: qsTr("Recipient")
        enabled: !root.busy
        inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
        trailing: Icon { name: "alternate_email"; size: 20; color: Theme.muted }
        onAccepted: root.saveRequested()
    }
    AppText {
        objectName: "notificationsOff"
        Layout.fillWidth: true
        Layout.topMargin: -Theme.space8
        visible: !root.notificationsOn
        text: qsTr("No mails are being sent.")
        color: Theme.muted
        font: Theme.bodySmall
        wrapMode: Text.Wrap
    }
    AppButton {
        objectName: "saveNotifications"
        Layout.alignment: Qt.AlignRight
        kind: "outlined"
        text: qsTr("Save")
        permission: root.permission
        enabled: !root.busy
        onClicked: root.saveRequested()
    }
}
