import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import QtQuick.Layouts
import Ostrelo

// Completes a new company in four steps: trade, team size, name with logo and colour, and a
// summary. "Do this later" finishes at once; either way the setup counts as done.
Item {
    id: root
    objectName: "companySetupScreen"

    CompanySetupViewModel {
        id: vm
        onFinished: Navigator.open("home")
        onMessage: text => snackbar.show(text)
    }

    readonly property var titles: [qsTr("What kind of business are you?"), qsTr("How many of you are there?"),
                                   qsTr("Your look"), qsTr("All set")]
    readonly property var hints: [qsTr("So the examples and templates match your work."),
                                  qsTr("Just for orientation — you can approve more at any time."),
                                  qsTr("The logo and colour appear on every invoice and quote."),
                                  qsTr("You can start right away — the rest is filled in later under settings.")]
    readonly property bool lastStep: vm.step === vm.steps - 1

    BusyIndicator {
        anchors.centerIn: parent
        visible: !vm.ready
        running: visible
    }

    WizardScaffold {
        anchors.fill: parent
        visible: vm.ready
        eyebrow: qsTr("Good to have you here") + " · " + qsTr("Step %1 of %2").arg(vm.step + 1).arg(vm.steps)
        title: root.titles[vm.step]
        subtitle: root.hints[vm.step]
        steps: vm.steps
        step: vm.step
        busy: vm.busy
        showBack: vm.step > 0
        secondaryText: root.lastStep ? "" : qsTr("Fill in later")
        primaryText: root.lastStep ? qsTr("Get started") : qsTr("Continue")
        onBack: vm.back()
        onSecondary: vm.next()
        onPrimary: root.lastStep ? vm.finish(false) : vm.next()

        ChoiceGrid {
            Layout.fillWidth: true
            visible: vm.step === 0
            namePrefix: "trade"
            options: vm.trades
            chosen: vm.industry
            onChoose: label => vm.chooseIndustry(label)
        }
        ChoiceGrid {
            Layout.fillWidth: true
            visible: vm.step === 1
            namePrefix: "teamSize"
            options: vm.teamSizes
            chosen: vm.teamSize
            onChoose: label => vm.chooseTeamSize(label)
        }
        ColumnLayout {
            Layout.fillWidth: true
            visible: vm.step === 2
            spacing: Theme.space12
            AppTextField {
                id: nameField
                objectName: "setupName"
                Layout.fillWidth: true
                label: qsTr("What is your business called?")
                field.inputMethodHints: Qt.ImhNoPredictiveText
                Component.onCompleted: text = vm.name
                capitaliseWords: true
                field.onTextEdited: vm.name = text
            }
            RowLayout {
                spacing: Theme.space12
                CompanyLogo { logo: vm.logo; name: vm.name; size: 64 }
                AppButton {
                    objectName: "setupUploadLogo"
                    kind: "outlined"
                    iconName: "upload"
                    text: qsTr("Upload logo")
                    enabled: !vm.busy
                    onClicked: vm.hasCamera ? logoSource.popup() : vm.uploadLogo(1)
                    Menu {
                        id: logoSource
                        MenuItem { text: qsTr("Camera"); onTriggered: vm.uploadLogo(0) }
                        MenuItem { text: qsTr("Gallery"); onTriggered: vm.uploadLogo(1) }
                    }
                }
            }
            AppText { text: qsTr("Colour"); font: Theme.labelLarge }
            Flow {
                Layout.fillWidth: true
                spacing: Theme.space12
                Repeater {
                    model: vm.accentColors
                    AbstractButton {
                        id: dot
                        required property string modelData
                        readonly property bool selected: vm.accentColor === modelData
                        objectName: "accent_" + modelData
                        width: 38
                        height: 38
                        Accessible.role: Accessible.RadioButton
                        Accessible.name: modelData
                        Accessible.checked: selected
                        onClicked: vm.chooseAccent(modelData)
                        background: Rectangle {
                            radius: height / 2
                            color: dot.modelData
                            border.width: dot.selected ? 3 : 0
                            border.color: Theme.onSurface
                            FocusRing { shown: dot.visualFocus; cornerRadius: parent.radius }
                        }
                        contentItem: Icon {
                            visible: dot.selected
                            name: "check"
                            size: 20
                            color: Theme.onPrimary
                        }
                    }
                }
            }
        }
        RowLayout {
            Layout.fillWidth: true
            visible: vm.step === 3
            spacing: Theme.space16
            CompanyLogo { logo: vm.logo; name: vm.summaryName; size: 52 }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                AppText {
                    objectName: "setupSummaryName"
                    Layout.fillWidth: true
                    text: vm.summaryName
                    font: Theme.titleMedium
                    wrapMode: Text.Wrap
                }
                AppText {
                    objectName: "setupSummaryLine"
                    Layout.fillWidth: true
                    visible: text.length > 0
                    text: vm.summaryLine
                    color: Theme.muted
                    wrapMode: Text.Wrap
                }
            }
        }

        extras: [
            AppButton {
                objectName: "setupLater"
                Layout.alignment: Qt.AlignHCenter
                kind: "text"
                text: qsTr("Do this later")
                enabled: !vm.busy
                onClicked: vm.finish(true)
            }
        ]
    }

    Snackbar {
        id: snackbar
        parent: T.Overlay.overlay
        z: 1000
    }
}
