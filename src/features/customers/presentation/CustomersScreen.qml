import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Ostrelo

// The company's customers: search, one card per customer with its menu, and "New customer".
PageBody {
    id: root
    objectName: "customersScreen"

    CustomersViewModel { id: vm }

    ColumnLayout {
        anchors.fill: parent
        spacing: 16
        PageHeader {
            Layout.fillWidth: true
            title: qsTr("Customers")
            subtitle: qsTr("Who receives your invoices and quotes")
            showBack: true
            backTooltip: qsTr("Back")
            onBack: Navigator.open("home")
            AppButton {
                objectName: "newCustomer"
                iconName: "person_add"
                text: qsTr("New customer")
                onClicked: Navigator.open("customerNew")
            }
        }
        SearchField {
            id: search
            objectName: "customerSearch"
            Layout.fillWidth: true
            Layout.maximumWidth: 420
            placeholderText: qsTr("Search customers")
            onTextEdited: vm.search = text
            Keys.onDownPressed: if (list.count > 0) { list.currentIndex = 0; list.forceActiveFocus() }
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            // While the list loads, and when loading failed: the spinner, or the error with
            // "Retry" (never "No customers yet" for a list that could not be read).
            AsyncValueWidget {
                anchors.fill: parent
                visible: !vm.status.hasValue
                status: vm.status
            }
            AppCard {
                objectName: "customersEmpty"
                visible: vm.status.hasValue && vm.isEmpty
                width: parent.width
                height: empty.implicitHeight + 2 * padding
                EmptyState {
                    id: empty
                    width: parent.width
                    icon: "badge"
                    message: vm.emptyText
                }
            }
            ListView {
                id: list
                objectName: "customerList"
                anchors.fill: parent
                visible: vm.status.hasValue && !vm.isEmpty
                model: vm.rows
                spacing: 10
                clip: true
                topMargin: 2
                bottomMargin: 16
                currentIndex: -1
                keyNavigationEnabled: true
                boundsBehavior: Flickable.StopAtBounds
                Keys.onUpPressed: event => {
                    if (currentIndex <= 0) search.forceActiveFocus()
                    else decrementCurrentIndex()
                }
                delegate: CustomerRowCard {
                    width: ListView.view.width
                    current: ListView.isCurrentItem && ListView.view.activeFocus
                    onOpen: Navigator.open("customerDetail", { customerId: customerId })
                    onEdit: Navigator.open("customerEdit", { customerId: customerId })
                    onRemove: vm.remove(customerId)
                }
                Keys.onReturnPressed: if (currentItem) currentItem.open()
                Keys.onEnterPressed: if (currentItem) currentItem.open()
            }
        }
    }
}
