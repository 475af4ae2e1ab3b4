import QtQuick
import QtQuick.Layouts
import Ostrelo

// The company as it heads every invoice: logo, name and address, with the logo upload and
// the way to the company profile. Shown once the company is loaded.
AppCard {
    id: root
    property var model
    objectName: "letterheadCard"
    visible: model.companyLoaded
    Layout.preferredHeight: row.implicitHeight + 2 * padding

    RowLayout {
        id: row
        width: parent.width
        spacing: Theme.space12
        CompanyLogo {
            Layout.alignment: Qt.AlignTop
            logo: root.model.companyLogo
            name: root.model.companyName
            size: 46
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: Theme.space4
            Text {
                objectName: "letterheadName"
                Layout.fillWidth: true
                text: root.model.companyName
                font: Theme.titleMedium
                color: Theme.onSurface
                elide: Text.ElideRight
            }
            Text {
                objectName: "letterheadAddress"
                Layout.fillWidth: true
                text: root.model.hasLogo ? root.model.companyAddress
                                         : qsTr("No logo yet — it appears on every invoice.")
                font: Theme.bodySmall
                color: Theme.muted
                wrapMode: Text.Wrap
            }
            AppButton {
                objectName: "letterheadLogo"
                permission: "manageRoles"
                visible: root.model.canChangeLogo
                kind: "text"
                iconName: root.model.hasLogo ? "edit" : "add_a_photo"
                text: root.model.hasLogo ? qsTr("Upload logo") : qsTr("Add a logo")
                enabled: !root.model.uploadingLogo
                busy: root.model.uploadingLogo
                onClicked: root.model.uploadLogo()
            }
        }
        SquareIconButton {
            objectName: "letterheadProfile"
            Layout.alignment: Qt.AlignTop
            iconName: "business"
            tooltip: qsTr("Company profile")
            onClicked: Navigator.open("companyProfile")
        }
    }
}
