import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Ostrelo

// Asks before unsaved changes are left behind. While `active` (bind it to the screen's dirty
// state), every navigation through the Navigator and the shell is held back and this dialog
// asks; "Discard" carries the navigation out, "Keep editing" (or Escape) stays.
AppDialog {
    id: dialog
    objectName: "discardChangesDialog"
    property bool active: false
    property bool discarding: false

    onActiveChanged: active ? Navigator.engageGuard(dialog) : Navigator.releaseGuard(dialog)
    Component.onCompleted: if (active) Navigator.engageGuard(dialog)
    Component.onDestruction: Navigator.releaseGuard(dialog)
    Connections {
        target: Navigator
        function onLeaveRequested(owner) {
            if (owner === dialog)
                dialog.open()
        }
    }
    // Closed without discarding: the held navigation is dropped.
    onClosed: if (!discarding) Navigator.stay()
    onAboutToShow: discarding = false

    maximumWidth: 420
    onOpened: keepEditing.forceActiveFocus()

    fill: Theme.surfaceLowest

    contentItem: ColumnLayout {
        spacing: 16
        Text {
            objectName: "discardChangesTitle"
            Layout.fillWidth: true
            text: qsTr("Discard changes?")
            font: Theme.titleLarge
            color: Theme.onSurface
            wrapMode: Text.Wrap
        }
        Text {
            Layout.fillWidth: true
            text: qsTr("Your changes have not been saved and will be lost.")
            font: Theme.bodyLarge
            color: Theme.muted
            wrapMode: Text.Wrap
        }
        Flow {
            Layout.fillWidth: true
            layoutDirection: Qt.RightToLeft
            spacing: 8
            AppButton {
                objectName: "discardChanges"
                kind: "danger"
                text: qsTr("Discard")
                // Carried out after this handler: leaving destroys the screen and this dialog.
                onClicked: {
                    dialog.discarding = true
                    dialog.close()
                    Qt.callLater(() => Navigator.proceed())
                }
            }
            AppButton {
                id: keepEditing
                objectName: "keepEditing"
                kind: "text"
                text: qsTr("Keep editing")
                onClicked: dialog.close()
            }
        }
    }
}
