import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Ostrelo

// A new company's sign-up in five steps, then (when the service mails a code first) the
// code step. Success changes the account state; the redirects then leave this page.
Item {
    id: root
    objectName: "signUpScreen"
    property var routeParams: Navigator.params

    SignUpViewModel {
        id: vm
        routeParams: root.routeParams
        onCodeRejected: if (codeStep.item) codeStep.item.clear()
    }

    readonly property var titles: [qsTr("How do we reach you?"), qsTr("What kind of business are you?"),
                                   qsTr("How many of you are there?"), qsTr("What is your business called?"),
                                   qsTr("Finally, a password")]
    readonly property var hints: [qsTr("You will sign in with this address."),
                                  qsTr("So the examples and templates match your work."),
                                  qsTr("Just for orientation — you can approve more at any time."),
                                  qsTr("The name goes on quotes and invoices."),
                                  qsTr("At least 6 characters. Then you are in.")]
    readonly property bool lastStep: vm.step === vm.steps - 1

    WizardScaffold {
        id: wizard
        anchors.fill: parent
        visible: vm.pendingEmail.length === 0
        eyebrow: qsTr("Ready in two minutes") + " · " + qsTr("Step %1 of %2").arg(vm.step + 1).arg(vm.steps)
        title: root.titles[vm.step]
        subtitle: root.hints[vm.step]
        errorText: vm.errorText
        steps: vm.steps
        step: vm.step
        busy: vm.busy
        showBack: vm.step > 0
        primaryText: root.lastStep ? qsTr("Create account") : qsTr("Continue")
        onBack: vm.back()
        onPrimary: vm.next()

        AppTextField {
            id: email
            objectName: "signUpEmail"
            Layout.fillWidth: true
            visible: vm.step === 0
            label: qsTr("Email")
            inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
            Component.onCompleted: { text = vm.email; field.forceActiveFocus() }
            field.onTextEdited: vm.email = text
            onAccepted: vm.next()
            Connections {
                target: vm
                // The route's address arrives after the field was made.
                function onChanged() { if (!email.field.activeFocus && email.text !== vm.email) email.text = vm.email }
            }
        }
        ChoiceGrid {
            Layout.fillWidth: true
            visible: vm.step === 1
            namePrefix: "trade"
            options: vm.trades
            chosen: vm.industry
            onChoose: label => vm.chooseIndustry(label)
        }
        ChoiceGrid {
            Layout.fillWidth: true
            visible: vm.step === 2
            namePrefix: "teamSize"
            options: vm.teamSizes
            chosen: vm.teamSize
            onChoose: label => vm.chooseTeamSize(label)
        }
        ColumnLayout {
            Layout.fillWidth: true
            visible: vm.step === 3
            spacing: Theme.space12
            AppTextField {
                objectName: "signUpCompanyName"
                Layout.fillWidth: true
                label: qsTr("Company name")
                capitaliseWords: true
                field.onTextEdited: vm.companyName = text
            }
            AppTextField {
                objectName: "signUpFullName"
                Layout.fillWidth: true
                label: qsTr("Full name")
                capitaliseWords: true
                field.onTextEdited: vm.fullName = text
                onAccepted: vm.next()
            }
            AppText {
                text: qsTr("This is how your team sees you.")
                color: Theme.muted
                font: Theme.bodySmall
            }
        }
        AppTextField {
            id: password
            objectName: "signUpPassword"
            Layout.fillWidth: true
            visible: vm.step === 4
            label: qsTr("Password")
            echoMode: reveal.checked ? TextInput.Normal : TextInput.Password
            field.onTextEdited: vm.password = text
            onVisibleChanged: if (visible) field.forceActiveFocus()
            onAccepted: vm.next()
            trailing: AbstractButton {
                id: reveal
                objectName: "signUpRevealPassword"
                checkable: true
                hoverEnabled: true
                implicitWidth: 40
                implicitHeight: 40
                ToolTip.visible: hovered
                ToolTip.text: qsTr("Password")
                contentItem: Icon { name: reveal.checked ? "visibility_off" : "visibility"; color: Theme.muted }
            }
        }

        extras: [
            AppText {
                Layout.fillWidth: true
                visible: vm.step === 0
                text: qsTr("You are a worker? Your boss adds you — then sign in here with your email.")
                color: Theme.muted
                wrapMode: Text.Wrap
            },
            AppButton {
                objectName: "toSignIn"
                visible: vm.step === 0
                kind: "text"
                text: qsTr("Already have an account? Sign in")
                enabled: !vm.busy
                onClicked: Navigator.open("signIn")
            }
        ]
    }

    Loader {
        id: codeStep
        anchors.fill: parent
        active: vm.pendingEmail.length > 0
        sourceComponent: AuthScaffold {
            title: qsTr("Enter the code")
            subtitle: qsTr("We sent a 6-digit code to %1.").arg(vm.pendingEmail)
            function clear() { code.clear() }
            CodeStep {
                id: code
                Layout.fillWidth: true
                busy: vm.busy
                resendSeconds: vm.resendSeconds
                onSubmit: value => vm.verifyCode(value)
                onResend: vm.resendCode()
                onBack: { clear(); vm.useAnotherEmail() }
            }
        }
    }

    LanguageMenu {
        visible: wizard.visible
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: Theme.space16
    }
}
