import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Ostrelo

// One customer: name and kind, "Edit" and "New invoice", the contact card, and what the
// features above add in the slots "invoices" and "quotes" (the customer's documents).
PageBody {
    id: root
    objectName: "customerDetailScreen"
    property var routeParams: Navigator.params

    CustomerDetailViewModel {
        id: vm
        routeParams: root.routeParams
    }

    Flickable {
        anchors.fill: parent
        contentHeight: column.implicitHeight + Theme.space16
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ColumnLayout {
            id: column
            width: parent.width
            spacing: 16
            PageHeader {
                Layout.fillWidth: true
                title: vm.found ? vm.title : qsTr("Customers")
                subtitle: vm.found ? vm.kindLabel : ""
                showBack: true
                backTooltip: qsTr("Back")
                onBack: Navigator.open("customers")
                AppButton {
                    objectName: "editCustomer"
                    visible: vm.found
                    kind: "outlined"
                    iconName: "edit"
                    text: qsTr("Edit")
                    onClicked: Navigator.open("customerEdit", { customerId: vm.customerId })
                }
                AppButton {
                    objectName: "newInvoiceForCustomer"
                    visible: vm.found
                    iconName: "add"
                    text: qsTr("New invoice")
                    onClicked: Navigator.open("invoiceNew")
                }
            }
            AppText {
                objectName: "customerUnknown"
                visible: !vm.found
                Layout.fillWidth: true
                Layout.topMargin: Theme.space48
                horizontalAlignment: Text.AlignHCenter
                text: qsTr("No customers yet.")
                color: Theme.muted
            }
            AppCard {
                objectName: "contactCard"
                visible: vm.found
                Layout.fillWidth: true
                Layout.preferredHeight: contact.implicitHeight + 2 * padding
                ColumnLayout {
                    id: contact
                    width: parent.width
                    spacing: Theme.space12
                    AppText {
                        objectName: "nothingRecorded"
                        visible: vm.contactLines.length === 0
                        text: qsTr("Nothing recorded yet.")
                        color: Theme.muted
                    }
                    Repeater {
                        model: vm.contactLines
                        ColumnLayout {
                            required property var modelData
                            required property int index
                            objectName: "contactLine_" + index
                            Layout.fillWidth: true
                            spacing: 2
                            AppText {
                                text: modelData.label
                                font: Theme.labelSmall
                                color: Theme.muted
                            }
                            AppText {
                                objectName: "contactValue_" + index
                                Layout.fillWidth: true
                                text: modelData.value
                                font: Theme.bodyMedium
                                wrapMode: Text.Wrap
                            }
                        }
                    }
                    AppPill {
                        objectName: "customerNote"
                        visible: vm.note.length > 0
                        Layout.maximumWidth: contact.width
                        icon: "sticky_note_2"
                        label: vm.note
                    }
                }
            }
            Repeater {
                model: vm.found ? ["invoices", "quotes"] : []
                Loader {
                    required property string modelData
                    Layout.fillWidth: true
                    Component.onCompleted: {
                        const part = Navigator.part(modelData)
                        if (part.toString().length > 0)
                            setSource(part, { customerId: vm.customerId })
                    }
                }
            }
        }
    }
}
