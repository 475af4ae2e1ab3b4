import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import QtQuick.Layouts
import Ostrelo

// The company's employees: search, cards with their actions, and the add/edit sheet.
PageBody {
    id: root
    objectName: "employeesScreen"
    readonly property bool compact: width < Theme.compactBelow

    EmployeesViewModel {
        id: vm
        onMessage: text => snackbar.show(text)
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 16
        PageHeader {
            Layout.fillWidth: true
            title: qsTr("Employees")
            subtitle: qsTr("Names are suggested while filling rows. New names are added automatically.")
            showBack: true
            backTooltip: qsTr("Back")
            onBack: Navigator.open("home")
            AppButton {
                objectName: "addEmployee"
                permission: "manageTeam"
                visible: vm.canManageTeam
                iconName: "person_add"
                text: qsTr("Add employee")
                onClicked: sheet.openFor("")
            }
        }
        SearchField {
            objectName: "employeeSearch"
            Layout.preferredWidth: Math.min(360, parent.width)
            placeholderText: qsTr("Search employees")
            onTextEdited: vm.search = text
        }
        AsyncValueWidget {
            Layout.fillWidth: true
            Layout.fillHeight: true
            status: vm.status
            content: Component {
                Item {
                    EmptyState {
                        objectName: "employeesEmpty"
                        anchors.fill: parent
                        visible: vm.isEmpty
                        icon: "people"
                        message: qsTr("No employees yet.")
                        actionText: vm.canManageTeam ? qsTr("Add employee") : ""
                        actionPermission: "manageTeam"
                        onAction: sheet.openFor("")
                    }
                    ListView {
                        objectName: "employeeList"
                        anchors.fill: parent
                        visible: !vm.isEmpty
                        model: vm.employees
                        spacing: 12
                        clip: true
                        topMargin: 2
                        bottomMargin: 16
                        boundsBehavior: Flickable.StopAtBounds
                        delegate: EmployeeCardView {
                            width: ListView.view.width
                            canManage: vm.canManageTeam
                            compact: root.compact
                            onReport: Navigator.open("employeeReport", { employeeId: employeeId })
                            onInvite: vm.invite(employeeId)
                            onEdit: sheet.openFor(employeeId)
                            onActiveToggled: active => vm.setActive(employeeId, active)
                            onChangeRole: vm.changeRole(employeeId)
                        }
                    }
                }
            }
        }
    }

    EmployeeFormSheet {
        id: sheet
        onMessage: text => snackbar.show(text)
    }
    // Above the sheet, so that its failures are seen too.
    Snackbar {
        id: snackbar
        parent: T.Overlay.overlay
        z: 1000
    }
}
