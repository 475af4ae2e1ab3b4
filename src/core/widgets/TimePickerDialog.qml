import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import QtQuick.Layouts
import Ostrelo

// Chooses a time of day on the 24-hour clock: an hour and a minute wheel. Keys: Tab between
// the wheels, Up/Down turn the focused one, typed digits set it, Enter takes the time, Escape
// cancels.
Popup {
    id: dialog
    objectName: "timePicker"
    property string title: qsTr("Select time")
    signal picked(int hour, int minute)

    // Opens at a time given in minutes after midnight.
    function openAt(minutes) {
        const m = ((minutes % 1440) + 1440) % 1440
        hours.currentIndex = Math.floor(m / 60)
        minutes_.currentIndex = m % 60
        open()
    }
    function accept() {
        dialog.picked(hours.currentIndex, minutes_.currentIndex)
        dialog.close()
    }

    parent: T.Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(parent ? parent.width - 24 : 320, 320)
    modal: true
    focus: true
    padding: 20
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    onOpened: hours.forceActiveFocus()

    background: Rectangle {
        radius: Theme.radiusSheet
        color: Theme.surfaceLowest
        border.width: 1
        border.color: Theme.outline
    }
    T.Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, 0.45) }

    component Wheel: Tumbler {
        id: wheel
        property string typed: ""
        signal confirmed()
        implicitWidth: 84
        implicitHeight: 180
        visibleItemCount: 5
        wrap: true
        focusPolicy: Qt.StrongFocus
        Keys.onUpPressed: currentIndex = (currentIndex + count - 1) % count
        Keys.onDownPressed: currentIndex = (currentIndex + 1) % count
        Keys.onReturnPressed: wheel.confirmed()
        Keys.onEnterPressed: wheel.confirmed()
        // Digits typed in a row set the value (e.g. 1 then 7 gives 17).
        Keys.onPressed: event => {
            if (event.key < Qt.Key_0 || event.key > Qt.Key_9)
                return
            const digit = event.key - Qt.Key_0
            let value = Number(typed + digit)
            if (typed.length >= 2 || value >= count)
                value = digit
            typed = value >= 10 ? "" : String(value)
            currentIndex = value
            typedReset.restart()
            event.accepted = true
        }
        Timer { id: typedReset; interval: 1200; onTriggered: wheel.typed = "" }
        background: Rectangle {
            radius: Theme.radiusField
            color: Theme.surface
            border.width: wheel.activeFocus ? 2 : 1
            border.color: wheel.activeFocus ? Theme.primary : Theme.outline
            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 8
                x: 4
                height: wheel.height / wheel.visibleItemCount
                radius: 8
                color: Theme.primaryContainer
            }
        }
        delegate: Component {
            Text {
                required property int index
                text: index < 10 ? "0" + index : String(index)
                font.family: Theme.monoStrong.family
                font.pixelSize: 22
                font.weight: Tumbler.displacement === 0 ? Font.DemiBold : Font.Normal
                color: Math.abs(Tumbler.displacement) < 0.5 ? Theme.onPrimaryContainer : Theme.muted
                opacity: 1.0 - Math.abs(Tumbler.displacement) / (wheel.visibleItemCount / 2 + 0.5)
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
        }
    }

    contentItem: ColumnLayout {
        spacing: 16
        Text {
            text: dialog.title
            font: Theme.labelMedium
            color: Theme.muted
        }
        Text {
            objectName: "timePickerValue"
            Layout.alignment: Qt.AlignHCenter
            text: (hours.currentIndex < 10 ? "0" : "") + hours.currentIndex + ":"
                  + (minutes_.currentIndex < 10 ? "0" : "") + minutes_.currentIndex
            font.family: Theme.monoStrong.family
            font.pixelSize: 34
            font.weight: Font.DemiBold
            color: Theme.onSurface
        }
        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: 12
            Wheel {
                id: hours
                objectName: "timePickerHours"
                model: 24
                Accessible.name: qsTr("Hour")
                onConfirmed: dialog.accept()
            }
            Text {
                text: ":"
                font.family: Theme.monoStrong.family
                font.pixelSize: 26
                color: Theme.onSurface
            }
            Wheel {
                id: minutes_
                objectName: "timePickerMinutes"
                model: 60
                Accessible.name: qsTr("Minute")
                onConfirmed: dialog.accept()
            }
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            Item { Layout.fillWidth: true }
            AppButton {
                objectName: "timePickerCancel"
                kind: "text"
                text: qsTr("Cancel")
                onClicked: dialog.close()
            }
            AppButton {
                objectName: "timePickerOk"
                text: qsTr("OK")
                onClicked: dialog.accept()
            }
        }
    }
}
