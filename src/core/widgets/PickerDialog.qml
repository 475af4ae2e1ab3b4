import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Ostrelo

// The frame of the pickers: a centred modal card with a title, a headline, the picker
// itself and "Cancel" / "OK". Escape cancels.
AppDialog {
    id: dialog
    property string title: ""
    property string headline: ""
    property bool acceptable: true
    default property alias content: body.data
    signal acceptedByUser()

    function accept() {
        if (!acceptable)
            return
        acceptedByUser()
        close()
    }

    maximumWidth: 360

    contentItem: ColumnLayout {
        spacing: Theme.space12
        Text {
            visible: text.length > 0
            text: dialog.title
            font: Theme.labelLarge
            color: Theme.muted
            Layout.fillWidth: true
            elide: Text.ElideRight
        }
        Text {
            objectName: "pickerHeadline"
            visible: text.length > 0
            text: dialog.headline
            font: Theme.headlineSmall
            color: Theme.onSurface
            Layout.fillWidth: true
            wrapMode: Text.Wrap
        }
        ColumnLayout {
            id: body
            Layout.fillWidth: true
            spacing: Theme.space8
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.space8
            Item { Layout.fillWidth: true }
            AppButton {
                objectName: "pickerCancel"
                kind: "text"
                text: qsTr("Cancel")
                onClicked: dialog.close()
            }
            AppButton {
                objectName: "pickerOk"
                kind: "filled"
                text: qsTr("OK")
                enabled: dialog.acceptable
                onClicked: dialog.accept()
            }
        }
    }
}
