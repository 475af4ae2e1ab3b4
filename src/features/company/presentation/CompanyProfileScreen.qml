import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import QtQuick.Layouts
import Ostrelo

// Everything about the company that appears on an invoice: name and logo, address, tax,
// bank details and the invoice defaults. Ctrl+S saves.
PageBody {
    id: root
    objectName: "companyProfileScreen"
    maximumWidth: 900
    wideBottomMargin: Theme.space16

    CompanyProfileViewModel {
        id: vm
        onMessage: text => snackbar.show(text)
    }

    Shortcut {
        sequences: [StandardKey.Save]
        enabled: vm.ready && !vm.busy
        onActivated: vm.save()
    }

    // Camera or gallery where there is a camera; the gallery at once elsewhere.
    function uploadLogo() {
        if (vm.hasCamera)
            logoSource.popup()
        else
            vm.uploadLogo(1)
    }
    Menu {
        id: logoSource
        MenuItem { objectName: "logoFromCamera"; text: qsTr("Camera"); onTriggered: vm.uploadLogo(0) }
        MenuItem { objectName: "logoFromGallery"; text: qsTr("Gallery"); onTriggered: vm.uploadLogo(1) }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.space16
        PageHeader {
            Layout.fillWidth: true
            title: qsTr("Company profile")
            subtitle: qsTr("Name, logo, address, VAT ID and bank details — everything that appears on an invoice.")
            showBack: true
            backTooltip: qsTr("Back")
            onBack: Navigator.open("settings")
            AppButton {
                objectName: "saveCompany"
                iconName: "check"
                text: qsTr("Save")
                permission: "manageRoles"
                visible: vm.canEdit
                enabled: vm.ready && !vm.busy
                busy: vm.busy
                onClicked: vm.save()
            }
        }
        AsyncValueWidget {
            Layout.fillWidth: true
            Layout.fillHeight: true
            status: vm.status
            hasValue: vm.ready
            content: Flickable {
                id: flick
                contentHeight: form.implicitHeight + Theme.space24
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                CompanyProfileForm {
                    id: form
                    width: flick.width
                    model: vm
                    onUploadLogo: root.uploadLogo()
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
