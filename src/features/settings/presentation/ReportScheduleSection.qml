import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Ostrelo

// When the monthly employee reports are mailed, and to whom. Loads the company's schedule
// when shown; every control rests while it is being saved.
AppCard {
    id: card
    objectName: "reportSchedule"
    // The snack bar of the screen that shows the card.
    signal message(string text)
    readonly property bool saving: vm.saving
    Layout.fillWidth: true
    Layout.preferredHeight: column.implicitHeight + 2 * padding

    ReportScheduleViewModel {
        id: vm
        onMessage: text => card.message(text)
    }

    component SwitchLine: RowLayout {
        id: line
        property alias checked: toggle.checked
        property string title: ""
        property string detail: ""
        property alias switchName: toggle.objectName
        signal toggled(bool on)
        Layout.fillWidth: true
        spacing: Theme.space12
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            AppText { Layout.fillWidth: true; text: line.title; font: Theme.labelLarge; wrapMode: Text.Wrap }
            AppText {
                Layout.fillWidth: true
                visible: text.length > 0
                text: line.detail
                color: Theme.muted
                font: Theme.bodySmall
                wrapMode: Text.Wrap
            }
        }
        ThemedSwitch {
            id: toggle
            property string permission: "manageRoles"
            enabled: !card.saving
            Accessible.name: line.title
            onToggled: line.toggled(checked)
        }
    }

    ColumnLayout {
        id: column
        width: parent.width
        spacing: Theme.space12
        RowLayout {
            spacing: Theme.space8
            Icon { name: "schedule_send"; size: 22; color: Theme.primary }
            AppText {
                Layout.fillWidth: true
                text: qsTr("Monthly employee reports")
                font: Theme.titleSmall
                wrapMode: Text.Wrap
            }
        }
        AppText {
            Layout.fillWidth: true
            text: qsTr("One email for the previous month: hours by employee and site, work times, breaks and notes. Includes a summary and CSV attachment.")
            color: Theme.muted
            wrapMode: Text.Wrap
        }
        ProgressBar {
            objectName: "scheduleLoading"
            Layout.fillWidth: true
            visible: vm.loading
            indeterminate: true
        }
        AppButton {
            objectName: "retrySchedule"
            visible: !vm.loading && vm.loadFailed
            kind: "outlined"
            iconName: "refresh"
            text: qsTr("Retry loading schedule")
            permission: "manageRoles"
            onClicked: vm.load()
        }
        ColumnLayout {
            objectName: "scheduleForm"
            Layout.fillWidth: true
            visible: !vm.loading && !vm.loadFailed
            spacing: Theme.space12
            SwitchLine {
                switchName: "scheduleEnabled"
                title: qsTr("Send automatically")
                checked: vm.enabled
                onToggled: on => vm.enabled = on
            }
            AppTextField {
                objectName: "scheduleRecipient"
                property string permission: "manageRoles"
                Layout.fillWidth: true
                label: qsTr("Recipient email")
                enabled: !vm.saving
                inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
                errorText: vm.recipientError
                text: vm.recipient
                field.onTextEdited: vm.recipient = text
            }
            FieldRow {
                Layout.fillWidth: true
                ChoiceField {
                    objectName: "scheduleDay"
                    property string permission: "manageRoles"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 100
                    enabled: !vm.saving
                    label: qsTr("Day of month")
                    options: vm.dayOptions
                    currentIndex: vm.sendDay - 1
                    onChosen: index => vm.sendDay = index + 1
                }
                ChoiceField {
                    objectName: "scheduleHour"
                    property string permission: "manageRoles"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 100
                    enabled: !vm.saving
                    label: qsTr("Time")
                    options: vm.hourOptions
                    currentIndex: vm.sendHour
                    onChosen: index => vm.sendHour = index
                }
            }
            AppText {
                objectName: "scheduleHint"
                Layout.fillWidth: true
                text: qsTr("Vienna time. Sent on day %1 each month, from %2:00. If the date has passed, the first report is sent on the next hourly run.")
                      .arg(vm.sendDay).arg(String(vm.sendHour).padStart(2, "0"))
                color: Theme.muted
                font: Theme.bodySmall
                wrapMode: Text.Wrap
            }
            ColumnLayout {
                objectName: "scheduleWeekly"
                Layout.fillWidth: true
                visible: vm.weeklySupported
                spacing: Theme.space12
                Rectangle {
                    Layout.fillWidth: true
                    implicitHeight: 1
                    color: Theme.outline
                }
                SwitchLine {
                    switchName: "scheduleWeeklyEnabled"
                    title: qsTr("Also send weekly")
                    detail: qsTr("The past week, Monday to Sunday.")
                    checked: vm.weeklyEnabled
                    onToggled: on => vm.weeklyEnabled = on
                }
                ChoiceField {
                    objectName: "scheduleWeekday"
                    property string permission: "manageRoles"
                    Layout.fillWidth: true
                    visible: vm.weeklyEnabled
                    enabled: !vm.saving
                    label: qsTr("Weekday")
                    options: vm.weekdayNames(Preferences.locale.language)
                    currentIndex: vm.weeklyDay - 1
                    onChosen: index => vm.weeklyDay = index + 1
                }
                SwitchLine {
                    switchName: "scheduleToForemen"
                    title: qsTr("Also to every foreman")
                    detail: qsTr("Every active foreman of the firm gets a copy.")
                    checked: vm.toForemen
                    onToggled: on => vm.toForemen = on
                }
            }
            AppButton {
                objectName: "saveSchedule"
                Layout.alignment: Qt.AlignRight
                iconName: "check"
                text: qsTr("Save")
                permission: "manageRoles"
                enabled: !vm.saving
                busy: vm.saving
                onClicked: vm.save()
            }
        }
    }
}
