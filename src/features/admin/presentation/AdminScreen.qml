import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import QtQuick.Layouts
import Ostrelo

// The company's administration: the company, the accounts, the custom columns and the
// employees. Only administrators see more than a note that it is theirs.
PageBody {
    id: root
    objectName: "adminScreen"
    maximumWidth: 960

    AdminViewModel {
        id: vm
        onMessage: text => snackbar.show(text)
        onFailed: text => snackbar.show(text)
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.space16
        PageHeader {
            Layout.fillWidth: true
            title: qsTr("Administration")
            subtitle: vm.isAdmin ? qsTr("Manage the company, the columns and the accounts.") : ""
            showBack: true
            backTooltip: qsTr("Back")
            onBack: Navigator.open("settings")
        }
        AppText {
            objectName: "adminsOnly"
            visible: !vm.isAdmin
            text: qsTr("Admins only")
            color: Theme.muted
        }
        Flickable {
            id: flick
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: vm.isAdmin
            contentHeight: sections.implicitHeight + Theme.space24
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ColumnLayout {
                id: sections
                width: flick.width
                spacing: Theme.space16
                CompanyPanel {
                    objectName: "companyPanel"
                    Layout.fillWidth: true
                    visible: vm.isAdmin
                    onMessage: text => snackbar.show(text)
                }
                AccountsPanel {
                    Layout.fillWidth: true
                    model: vm
                    visible: vm.isAdmin
                }
                ColumnsPanel {
                    objectName: "columnsPanel"
                    Layout.fillWidth: true
                    visible: vm.isAdmin
                }
                AppCard {
                    Layout.fillWidth: true
                    Layout.preferredHeight: employeesColumn.implicitHeight + 2 * padding
                    ColumnLayout {
                        id: employeesColumn
                        width: parent.width
                        spacing: Theme.space8
                        AppText { text: qsTr("Employees"); font: Theme.titleSmall }
                        AppText {
                            Layout.fillWidth: true
                            text: qsTr("Names are suggested while filling rows. New names are added automatically.")
                            color: Theme.muted
                            wrapMode: Text.Wrap
                        }
                        Flow {
                            Layout.fillWidth: true
                            spacing: Theme.space12
                            AppText {
                                objectName: "employeeCount"
                                height: manage.height
                                verticalAlignment: Text.AlignVCenter
                                text: qsTr("%1 Employees").arg(vm.employeeCount)
                            }
                            AppButton {
                                id: manage
                                objectName: "manageEmployees"
                                kind: "outlined"
                                iconName: "groups"
                                text: qsTr("Manage employees")
                                onClicked: Navigator.open("employees")
                            }
                        }
                    }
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
