import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Ostrelo

// Picks a time of day on the 24-hour clock: typed ("7", "7:30", "0730") or chosen from the
// hours and the five-minute steps. Keys in the field: Up/Down ±5 minutes, Page Up/Down ±1
// hour, Enter takes the time. `openAt(minutes)` starts there; `picked(minutes)` gives
// hour × 60 + minute.
PickerDialog {
    id: dialog
    objectName: "timePicker"
    signal picked(int minutes)

    function openAt(minutes) {
        pickerModel.minutes = minutes
        field.text = pickerModel.text
        open()
    }

    function show() {
        field.text = pickerModel.text
        field.selectAll()
    }

    acceptable: field.valid
    onAcceptedByUser: picked(pickerModel.minutes)
    onOpened: {
        field.forceActiveFocus()
        field.selectAll()
    }

    TimePickerModel { id: pickerModel }

    TextField {
        id: field
        objectName: "timeField"
        property bool valid: true
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: 160
        horizontalAlignment: Text.AlignHCenter
        font.family: Theme.mono.family
        font.pixelSize: 32
        color: Theme.onSurface
        selectByMouse: true
        inputMethodHints: Qt.ImhPreferNumbers
        maximumLength: 5
        Accessible.name: qsTr("Time")
        onTextEdited: valid = pickerModel.setText(text)
        onAccepted: dialog.accept()
        Keys.onPressed: event => {
            switch (event.key) {
            case Qt.Key_Up: pickerModel.stepMinute(5); break
            case Qt.Key_Down: pickerModel.stepMinute(-5); break
            case Qt.Key_PageUp: pickerModel.stepHour(1); break
            case Qt.Key_PageDown: pickerModel.stepHour(-1); break
            default: return
            }
            valid = true
            dialog.show()
            event.accepted = true
        }
        background: Rectangle {
            radius: Theme.radiusField
            color: Theme.surfaceLowest
            border.width: field.activeFocus ? 2 : 1
            border.color: !field.valid ? Theme.error : field.activeFocus ? Theme.primary : Theme.outline
        }
    }
    Text {
        objectName: "timeError"
        visible: !field.valid
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        text: qsTr("Enter a time such as 07:30")
        font: Theme.bodySmall
        color: Theme.error
        wrapMode: Text.Wrap
    }

    Text {
        text: qsTr("Hour")
        font: Theme.labelMedium
        color: Theme.muted
    }
    GridLayout {
        Layout.fillWidth: true
        columns: 6
        rowSpacing: Theme.space4
        columnSpacing: Theme.space4
        Repeater {
            model: 24
            TimeChoice {
                required property int index
                objectName: "hour-" + index
                text: index < 10 ? "0" + index : index
                selected: field.valid && pickerModel.hour === index
                onClicked: {
                    pickerModel.setHour(index)
                    field.valid = true
                    dialog.show()
                }
            }
        }
    }
    Text {
        text: qsTr("Minute")
        font: Theme.labelMedium
        color: Theme.muted
    }
    GridLayout {
        Layout.fillWidth: true
        columns: 6
        rowSpacing: Theme.space4
        columnSpacing: Theme.space4
        Repeater {
            model: 12
            TimeChoice {
                required property int index
                objectName: "minute-" + index * 5
                text: index < 2 ? "0" + index * 5 : index * 5
                selected: field.valid && pickerModel.minute === index * 5
                onClicked: {
                    pickerModel.setMinute(index * 5)
                    field.valid = true
                    dialog.show()
                }
            }
        }
    }

    component TimeChoice: AbstractButton {
        id: choice
        property bool selected: false
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        implicitHeight: 36
        focusPolicy: Qt.NoFocus
        hoverEnabled: true
        background: Rectangle {
            radius: Theme.radiusChip
            color: choice.selected ? Theme.primary : choice.hovered ? Theme.surfaceHigh : "transparent"
            border.width: choice.selected ? 0 : 1
            border.color: Theme.outline
        }
        contentItem: Text {
            text: choice.text
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font: Theme.mono
            color: choice.selected ? Theme.onPrimary : Theme.onSurface
        }
    }
}
