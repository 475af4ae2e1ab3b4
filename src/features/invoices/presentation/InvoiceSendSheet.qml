import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtQuick.Templates as T
import Ostrelo

// "Check before sending": the recipient, the PDF as it will go out, and "Send now".
Popup {
    id: sheet
    property string recipient
    property var printable
    signal sendRequested()
    objectName: "invoiceSendSheet"
    parent: T.Overlay.overlay
    modal: true
    width: parent ? parent.width : 0
    height: parent ? Math.round(parent.height * 0.92) : 0
    y: parent ? parent.height - height : 0
    padding: Theme.space16
    background: Rectangle {
        color: Theme.surface
        radius: Theme.radiusSheet
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.space12
        AppText {
            Layout.fillWidth: true
            text: qsTr("Check before sending")
            font: Theme.titleMedium
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.space8
            Icon { name: "alternate_email"; size: 20; color: Theme.muted }
            AppText {
                objectName: "sendRecipient"
                Layout.fillWidth: true
                text: sheet.recipient
                elide: Text.ElideRight
                wrapMode: Text.NoWrap
            }
        }
        Loader {
            Layout.fillWidth: true
            Layout.fillHeight: true
            active: sheet.visible
            sourceComponent: PdfPreview { printable: sheet.printable }
        }
        Flow {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignRight
            layoutDirection: Qt.RightToLeft
            spacing: Theme.space8
            AppButton {
                objectName: "sendNow"
                iconName: "mail"
                text: qsTr("Send now")
                onClicked: { sheet.close(); sheet.sendRequested() }
            }
            AppButton {
                objectName: "sendCancel"
                kind: "text"
                text: qsTr("Cancel")
                onClicked: sheet.close()
            }
        }
    }
}
