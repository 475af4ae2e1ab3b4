import QtQuick
import QtQuick.Layouts
import Ostrelo

// Waiting for approval, or access blocked.
AuthScaffold {
    id: root
    objectName: "pendingScreen"
    title: vm.blocked ? qsTr("Access blocked") : qsTr("Waiting for approval")
    subtitle: ""

    PendingViewModel { id: vm }

    Icon {
        Layout.alignment: Qt.AlignHCenter
        name: vm.blocked ? "block" : "hourglass_empty"
        size: 48
        color: vm.blocked ? Theme.error : Theme.primary
    }
    AppText {
        objectName: "pendingText"
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        text: vm.blocked ? qsTr("Your access has been blocked. Please talk to your foreman.")
            : vm.foremanName.length > 0
              ? qsTr("%1 still has to approve your account. You can start as soon as that happens.").arg(vm.foremanName)
              : qsTr("Your account still has to be approved.")
    }
    AppButton {
        objectName: "pendingRetry"
        Layout.fillWidth: true
        kind: "outlined"
        iconName: "refresh"
        text: qsTr("Retry")
        onClicked: vm.retry()
    }
    AppButton {
        objectName: "pendingSignOut"
        Layout.fillWidth: true
        kind: "text"
        text: qsTr("Sign out")
        enabled: !vm.busy
        onClicked: vm.signOut()
    }
}
