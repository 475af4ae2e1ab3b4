import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Ostrelo

// The selected day: its appointments (the time or "—", the title, the customer and site)
// each with a delete button, and the quick entry: time, what needs doing, "Add", and the
// optional customer and site behind "Site or customer".
AppCard {
    id: root
    property string date: ""
    signal failed(string message)
    implicitHeight: content.implicitHeight + 2 * padding

    DayPanelViewModel {
        id: panel
        date: root.date
        onAdded: titleField.text = ""
        onFailed: message => root.failed(message)
    }

    ColumnLayout {
        id: content
        width: parent.width
        spacing: Theme.space12

        AppText {
            objectName: "dayTitle"
            Layout.fillWidth: true
            text: panel.title
            font: Theme.titleMedium
            wrapMode: Text.Wrap
        }

        AppText {
            objectName: "dayEmpty"
            Layout.fillWidth: true
            visible: panel.items.length === 0
            text: qsTr("Nothing on this day.")
            color: Theme.muted
            wrapMode: Text.Wrap
        }
        Repeater {
            model: panel.items
            RowLayout {
                id: item
                required property var modelData
                objectName: "appointment_" + modelData.appointmentId
                Layout.fillWidth: true
                spacing: Theme.space12
                AppText {
                    objectName: "appointmentTime"
                    Layout.preferredWidth: 52
                    Layout.alignment: Qt.AlignTop
                    text: item.modelData.time
                    font: Theme.monoStrong
                    color: Theme.primary
                    wrapMode: Text.NoWrap
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2
                    AppText {
                        objectName: "appointmentTitle"
                        Layout.fillWidth: true
                        text: item.modelData.title
                        font: Theme.bodyLarge
                        wrapMode: Text.Wrap
                    }
                    AppText {
                        objectName: "appointmentLinks"
                        Layout.fillWidth: true
                        visible: text.length > 0
                        text: item.modelData.links
                        font: Theme.bodySmall
                        color: Theme.muted
                        wrapMode: Text.Wrap
                    }
                }
                SquareIconButton {
                    objectName: "deleteAppointment_" + item.modelData.appointmentId
                    size: 40
                    iconName: "delete"
                    iconColor: Theme.error
                    tooltip: qsTr("Delete")
                    onClicked: panel.remove(item.modelData.appointmentId)
                }
            }
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: Theme.outline
        }

        Flow {
            Layout.fillWidth: true
            spacing: Theme.space8
            AbstractButton {
                id: timeButton
                objectName: "appointmentTimeField"
                width: 120
                height: 48
                focusPolicy: Qt.StrongFocus
                hoverEnabled: true
                Accessible.name: qsTr("Time") + " " + panel.timeText
                onClicked: timePicker.openAt(new Date().getHours() * 60 + new Date().getMinutes())
                Keys.onReturnPressed: clicked()
                Keys.onEnterPressed: clicked()
                background: Rectangle {
                    radius: Theme.radiusField
                    color: timeButton.down || timeButton.hovered ? Theme.surfaceHigh : Theme.surfaceLowest
                    border.width: timeButton.activeFocus ? 2 : 1
                    border.color: timeButton.activeFocus ? Theme.primary : Theme.outline
                }
                contentItem: RowLayout {
                    spacing: Theme.space8
                    Icon { Layout.leftMargin: Theme.space12; name: "schedule"; size: 18; color: Theme.primary }
                    Text {
                        objectName: "appointmentTimeText"
                        Layout.fillWidth: true
                        text: panel.timeText.length > 0 ? panel.timeText : qsTr("Time")
                        font: panel.timeText.length > 0 ? Theme.monoStrong : Theme.bodyMedium
                        color: panel.timeText.length > 0 ? Theme.onSurface : Theme.muted
                        elide: Text.ElideRight
                    }
                }
            }
            AppTextField {
                id: titleField
                objectName: "appointmentTitleField"
                width: Math.max(160, Math.min(parent.width, parent.width - timeButton.width - addButton.width - 2 * Theme.space8))
                placeholder: qsTr("What needs doing?")
                onAccepted: panel.add(text)
            }
            AppButton {
                id: addButton
                objectName: "addAppointment"
                iconName: "add"
                text: qsTr("Add")
                enabled: !panel.adding
                busy: panel.adding
                onClicked: panel.add(titleField.text)
            }
        }

        AppButton {
            objectName: "appointmentLinksToggle"
            kind: "text"
            iconName: panel.linksOpen ? "expand_less" : "expand_more"
            text: qsTr("Site or customer")
            onClicked: panel.linksOpen = !panel.linksOpen
        }
        ColumnLayout {
            Layout.fillWidth: true
            visible: panel.linksOpen
            spacing: Theme.space12
            CustomerPicker {
                objectName: "appointmentCustomer"
                Layout.fillWidth: true
                customerId: panel.customerId
                onPicked: customer => panel.chooseCustomer(customer)
            }
            ChoiceField {
                objectName: "appointmentSite"
                Layout.fillWidth: true
                label: qsTr("Site")
                options: panel.siteOptions
                currentIndex: panel.siteIndex
                onChosen: index => panel.setSiteIndex(index)
            }
        }
    }

    TimePickerDialog {
        id: timePicker
        onPicked: minutes => panel.setTimeMinutes(minutes)
    }
}
