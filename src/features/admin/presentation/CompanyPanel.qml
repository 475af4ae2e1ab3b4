import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Ostrelo

// The company's name and logo, shown on the home page and on printed reports, and the
// protocol e-mails.
AppCard {
    id: panel
    // Tells the screen's snack bar.
    signal message(string text)
    Layout.preferredHeight: column.implicitHeight + 2 * padding

    CompanyPanelViewModel {
        id: vm
        onMessage: text => panel.message(text)
    }

    // Camera or gallery where there is a camera; the gallery at once elsewhere.
    function changeLogo() {
        if (vm.hasCamera)
            logoSource.popup()
        else
            vm.changeLogo(1)
    }
    Menu {
        id: logoSource
        MenuItem { objectName: "companyLogoFromCamera"; text: qsTr("Camera"); onTriggered: vm.changeLogo(0) }
        MenuItem { objectName: "companyLogoFromGallery"; text: qsTr("Gallery"); onTriggered: vm.changeLogo(1) }
    }

    ColumnLayout {
        id: column
        width: parent.width
        spacing: Theme.space12
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            AppText { text: qsTr("Company"); font: Theme.titleSmall }
            AppText {
                Layout.fillWidth: true
                text: qsTr("Shown on the home page and on printed reports.")
                color: Theme.muted
                wrapMode: Text.Wrap
            }
        }
        // The logo beside the fields; narrow, centred above them.
        GridLayout {
            id: identity
            Layout.fillWidth: true
            readonly property bool narrow: width < 520
            columns: narrow ? 1 : 2
            columnSpacing: Theme.space16
            rowSpacing: Theme.space12
            CompanyLogo {
                objectName: "companyPanelLogo"
                Layout.alignment: identity.narrow ? Qt.AlignHCenter : Qt.AlignTop
                logo: vm.logo
                name: vm.name
                size: 76
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: Theme.space12
                AppTextField {
                    objectName: "companyPanelName"
                    property string permission: "manageRoles"
                    Layout.fillWidth: true
                    label: qsTr("Company name")
                    capitaliseWords: true
                    text: vm.name
                    onTextChanged: vm.name = text
                    onAccepted: vm.saveName()
                }
                Flow {
                    Layout.fillWidth: true
                    spacing: Theme.space8
                    AppButton {
                        objectName: "changeLogo"
                        kind: "outlined"
                        iconName: "image"
                        text: qsTr("Change logo")
                        permission: "manageRoles"
                        enabled: !vm.busy
                        busy: vm.busy
                        onClicked: panel.changeLogo()
                    }
                    AppButton {
                        objectName: "removeCompanyLogo"
                        kind: "text"
                        iconName: "delete"
                        text: qsTr("Remove logo")
                        permission: "manageRoles"
                        visible: vm.hasLogo
                        enabled: !vm.busy
                        onClicked: vm.removeLogo()
                    }
                    AppButton {
                        objectName: "saveCompanyName"
                        iconName: "check"
                        text: qsTr("Save")
                        permission: "manageRoles"
                        enabled: !vm.busy
                        onClicked: vm.saveName()
                    }
                }
            }
        }
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: Theme.outline
        }
        NotificationSettings {
            objectName: "notificationSettings"
            Layout.fillWidth: true
            notificationsOn: vm.notificationsEnabled
            busy: vm.busy
            recipient: vm.notificationEmail
            onRecipientChanged: vm.notificationEmail = recipient
            onSwitched: on => vm.saveNotifications(on)
            onSaveRequested: vm.saveNotifications(vm.notificationsEnabled)
        }
    }
}
