import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import QtQuick.Layouts
import Ostrelo

// A new or an existing customer: kind, names, numbers, address and contact, and "Save".
// Ctrl+S saves, Escape goes back to the list.
PageBody {
    id: root
    wideBottomMargin: Theme.space16
    objectName: "customerEditorScreen"
    maximumWidth: 960
    property var routeParams: Navigator.params
    focus: true

    CustomerEditorViewModel {
        id: vm
        routeParams: root.routeParams
        onSaved: Navigator.open("customers")
        onFailed: message => snackbar.show(message)
    }

    function save() {
        if (vm.ready && !vm.busy)
            vm.save()
    }
    Shortcut {
        sequences: [StandardKey.Save]
        enabled: vm.ready
        onActivated: root.save()
    }
    Keys.onEscapePressed: Navigator.open("customers")

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.space16
        PageHeader {
            Layout.fillWidth: true
            title: vm.isNew ? qsTr("New customer") : qsTr("Edit customer")
            showBack: true
            backTooltip: qsTr("Back")
            onBack: Navigator.open("customers")
            AppButton {
                objectName: "saveCustomer"
                iconName: "check"
                text: qsTr("Save")
                enabled: vm.ready && !vm.busy
                busy: vm.busy
                onClicked: root.save()
            }
        }
        BusyIndicator {
            visible: !vm.ready
            running: visible
            Layout.alignment: Qt.AlignHCenter
        }
        Flickable {
            id: flick
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: vm.ready
            contentHeight: form.implicitHeight + Theme.space24
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            Loader {
                id: form
                width: flick.width
                active: vm.ready
                sourceComponent: CustomerForm { model: vm }
            }
        }
    }

    Snackbar {
        id: snackbar
        parent: T.Overlay.overlay
        z: 1000
    }
}
