import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import QtQuick.Layouts
import Ostrelo

// The signed-in person's settings and, for the people who run the company, its switches:
// the account, the company links, the report schedule, the administration, the employees,
// language and appearance, signing out and deleting one's own account.
PageBody {
    id: root
    objectName: "settingsScreen"
    maximumWidth: 760

    SettingsViewModel {
        id: vm
        onMessage: text => snackbar.show(text)
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.space16
        PageHeader {
            Layout.fillWidth: true
            title: qsTr("Settings")
            showBack: true
            backTooltip: qsTr("Back")
            onBack: Navigator.open("home")
        }
        Flickable {
            id: flick
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentHeight: sections.implicitHeight + Theme.space24
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ColumnLayout {
                id: sections
                width: flick.width
                spacing: Theme.space12
                AccountCard {
                    objectName: "accountCard"
                    visible: vm.signedIn
                    model: vm
                }
                SettingsLink {
                    objectName: "companySetupLink"
                    visible: vm.showsCompanySetup
                    permission: "manageRoles"
                    iconName: "flag"
                    title: qsTr("Set up your company")
                    line: qsTr("Three short steps — then your name and logo are on every invoice.")
                    onClicked: Navigator.open("companySetup")
                }
                SettingsLink {
                    objectName: "companyProfileLink"
                    visible: vm.isOwner
                    permission: "manageRoles"
                    iconName: "business"
                    title: qsTr("Company profile")
                    line: qsTr("Name, logo, address, VAT ID and bank details — everything that appears on an invoice.")
                    onClicked: Navigator.open("companyProfile")
                }
                Loader {
                    Layout.fillWidth: true
                    active: vm.showsReportSchedule
                    visible: active
                    sourceComponent: ReportScheduleSection {
                        onMessage: text => snackbar.show(text)
                    }
                }
                SettingsLink {
                    objectName: "adminLink"
                    visible: vm.isAdmin
                    permission: "administer"
                    iconName: "admin_panel_settings"
                    title: qsTr("Administration")
                    line: qsTr("Manage the company, the columns and the accounts.")
                    onClicked: Navigator.open("admin")
                }
                SettingsLink {
                    objectName: "guideAgainLink"
                    visible: vm.showsGuideAgain
                    permission: "manageTeam"
                    iconName: "school"
                    title: qsTr("Show getting started again")
                    line: qsTr("A few minutes and your business is set up.")
                    onClicked: vm.showGuideAgain()
                }
                SettingsLink {
                    objectName: "employeesLink"
                    iconName: "groups"
                    title: qsTr("Employees")
                    line: qsTr("Names are suggested while filling rows. New names are added automatically.")
                    onClicked: Navigator.open("employees")
                }
                PreferencesCard {
                    objectName: "preferencesCard"
                }
                Flow {
                    Layout.fillWidth: true
                    Layout.topMargin: Theme.space8
                    spacing: Theme.space8
                    AppButton {
                        objectName: "signOut"
                        kind: "danger"
                        iconName: "logout"
                        text: qsTr("Sign out")
                        enabled: !vm.busy
                        onClicked: vm.signOut()
                    }
                    AppButton {
                        objectName: "deleteOwnAccount"
                        kind: "danger"
                        iconName: "person_remove"
                        visible: vm.canDeleteAccount
                        text: qsTr("Delete my account")
                        enabled: !vm.busy
                        onClicked: deleteDialog.open()
                    }
                }
            }
        }
    }

    AppDialog {
        id: deleteDialog
        objectName: "deleteOwnAccountDialog"
        maximumWidth: 460
        contentItem: ColumnLayout {
            spacing: Theme.space16
            AppText {
                Layout.fillWidth: true
                text: qsTr("Delete your account for good?")
                font: Theme.titleMedium
                wrapMode: Text.Wrap
            }
            AppText {
                objectName: "deleteOwnAccountText"
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                text: vm.isOwner
                      ? qsTr("Your business goes with it: every site, entry, photo, quote, invoice and receipt, and your employees' logins too. This cannot be undone.")
                      : qsTr("Your login is deleted and you are signed out. The hours you logged stay with the business — they are part of its site record.")
            }
            Flow {
                Layout.fillWidth: true
                layoutDirection: Qt.RightToLeft
                spacing: Theme.space8
                AppButton {
                    objectName: "confirmDeleteOwnAccount"
                    kind: "danger"
                    text: qsTr("Delete for good")
                    onClicked: { deleteDialog.close(); vm.deleteAccount() }
                }
                AppButton {
                    kind: "text"
                    text: qsTr("Cancel")
                    onClicked: deleteDialog.close()
                }
            }
        }
    }

    Snackbar {
        id: snackbar
        parent: T.Overlay.overlay
        z: 1000
    }
}
