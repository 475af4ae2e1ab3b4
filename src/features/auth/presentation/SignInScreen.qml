import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Ostrelo

// Sign-in with a password or a mailed six-digit code. Success changes the account state;
// the redirects then leave this page.
AuthScaffold {
    id: root
    objectName: "signInScreen"
    title: vm.pendingEmail.length > 0 ? qsTr("Enter the code") : qsTr("Welcome back")
    subtitle: vm.pendingEmail.length > 0 ? qsTr("We sent a 6-digit code to %1.").arg(vm.pendingEmail)
                                         : qsTr("Sign in with your password — or have a code mailed to you.")

    SignInViewModel {
        id: vm
        onMessage: text => snackbar.show(text)
        onCodeRejected: if (codeStep.item) codeStep.item.clear()
    }

    // First step
    ColumnLayout {
        visible: vm.pendingEmail.length === 0
        Layout.fillWidth: true
        spacing: 14

        SegmentedControl {
            objectName: "method"
            Layout.fillWidth: true
            options: [{ key: "password", label: qsTr("Password") }, { key: "code", label: qsTr("Enter the code") }]
            currentIndex: vm.method === "code" ? 1 : 0
            onActivated: index => vm.method = options[index].key
        }
        Rectangle {
            objectName: "codeHint"
            visible: vm.method === "code"
            Layout.fillWidth: true
            implicitHeight: hint.implicitHeight + 2 * Theme.space12
            radius: Theme.radiusField
            color: Theme.primaryContainer
            AppText {
                id: hint
                anchors.fill: parent
                anchors.margins: Theme.space12
                text: qsTr("We mail you a 6-digit code. No password needed.")
                color: Theme.onPrimaryContainer
            }
        }
        AppTextField {
            id: email
            objectName: "email"
            Layout.fillWidth: true
            label: qsTr("Email")
            errorText: vm.emailError
            inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
            onAccepted: vm.method === "code" ? vm.sendCode(email.text) : password.field.forceActiveFocus()
        }
        AppTextField {
            id: password
            objectName: "password"
            visible: vm.method === "password"
            Layout.fillWidth: true
            label: qsTr("Password")
            errorText: vm.passwordError
            echoMode: reveal.checked ? TextInput.Normal : TextInput.Password
            onAccepted: vm.signIn(email.text, password.text)
            trailing: AbstractButton {
                id: reveal
                objectName: "revealPassword"
                checkable: true
                hoverEnabled: true
                implicitWidth: 40
                implicitHeight: 40
                ToolTip.visible: hovered
                ToolTip.text: qsTr("Password")
                contentItem: Icon { name: reveal.checked ? "visibility_off" : "visibility"; color: Theme.muted }
            }
        }
        AppButton {
            objectName: "signInButton"
            Layout.fillWidth: true
            text: vm.method === "password" ? qsTr("Sign in") : qsTr("Send code")
            busy: vm.busy
            enabled: !vm.busy
            onClicked: vm.method === "password" ? vm.signIn(email.text, password.text) : vm.sendCode(email.text)
        }
        AppButton {
            objectName: "toSignUp"
            Layout.fillWidth: true
            kind: "text"
            text: qsTr("No account yet? Sign up")
            enabled: !vm.busy
            onClicked: Navigator.open("signUp")
        }
    }

    // The code step is made when a code is on its way.
    Loader {
        id: codeStep
        active: vm.pendingEmail.length > 0
        visible: active
        Layout.fillWidth: true
        sourceComponent: CodeStep {
            busy: vm.busy
            resendSeconds: vm.resendSeconds
            onSubmit: code => vm.verifyCode(code)
            onResend: vm.resendCode()
            onBack: { clear(); vm.useAnotherEmail() }
        }
    }

    Snackbar { id: snackbar; parent: root }
}
