import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Ostrelo

// Who can sign in, and with which role: one row per account with its menu, and "Add account".
AppCard {
    id: panel
    required property var model
    Layout.preferredHeight: column.implicitHeight + 2 * padding

    ColumnLayout {
        id: column
        width: parent.width
        spacing: Theme.space12
        // The title beside "Add account"; narrow, the button below it.
        GridLayout {
            Layout.fillWidth: true
            columns: width >= 520 ? 2 : 1
            columnSpacing: Theme.space12
            rowSpacing: Theme.space8
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                AppText { text: qsTr("Accounts"); font: Theme.titleSmall }
                AppText { Layout.fillWidth: true; text: qsTr("Who can sign in, and with which role."); color: Theme.muted; wrapMode: Text.Wrap }
            }
            AppButton {
                objectName: "addAccount"
                Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
                iconName: "person_add"
                text: qsTr("Add account")
                permission: "administer"
                onClicked: accountDialog.open()
            }
        }
        ErrorView {
            Layout.fillWidth: true
            visible: panel.model.status.hasError && !panel.model.status.hasValue
            status: panel.model.status
        }
        Repeater {
            model: panel.model.accounts
            AccountRow {
                Layout.fillWidth: true
                panelModel: panel.model
                onSetPassword: (id) => { passwordDialog.userId = id; passwordDialog.open() }
                onDeleteAccount: (id) => { deleteDialog.userId = id; deleteDialog.open() }
            }
        }
    }

    AccountDialog {
        id: accountDialog
        model: panel.model
    }

    AppDialog {
        id: passwordDialog
        objectName: "passwordDialog"
        property string userId: ""
        onOpened: { newPassword.text = ""; newPassword.field.forceActiveFocus() }
        function submit() {
            panel.model.setPassword(userId, newPassword.text)
            close()
        }
        contentItem: ColumnLayout {
            spacing: Theme.space16
            AppText { text: qsTr("Set password"); font: Theme.titleMedium }
            AppTextField {
                id: newPassword
                objectName: "newPassword"
                Layout.fillWidth: true
                label: qsTr("New password")
                echoMode: TextInput.Password
                onAccepted: passwordDialog.submit()
            }
            RowLayout {
                Layout.alignment: Qt.AlignRight
                AppButton { kind: "text"; text: qsTr("Cancel"); onClicked: passwordDialog.close() }
                AppButton { objectName: "savePassword"; text: qsTr("Save"); onClicked: passwordDialog.submit() }
            }
        }
    }

    AppDialog {
        id: deleteDialog
        objectName: "deleteAccountDialog"
        property string userId: ""
        contentItem: ColumnLayout {
            spacing: Theme.space16
            AppText { text: qsTr("Delete account"); font: Theme.titleMedium }
            AppText { Layout.fillWidth: true; text: qsTr("Revoke access for this account?"); wrapMode: Text.Wrap }
            RowLayout {
                Layout.alignment: Qt.AlignRight
                AppButton { kind: "text"; text: qsTr("Cancel"); onClicked: deleteDialog.close() }
                AppButton {
                    objectName: "confirmDeleteAccount"
                    kind: "danger"
                    text: qsTr("Delete")
                    onClicked: { panel.model.deleteAccount(deleteDialog.userId); deleteDialog.close() }
                }
            }
        }
    }
}
