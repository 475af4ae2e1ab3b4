import QtQuick
import QtQuick.Controls.Basic
import Ostrelo

// Six single-digit boxes; typing moves on, pasting spreads the digits, backspace in an empty
// box goes back. Reports every change and the completed code.
Item {
    id: root
    objectName: "otpInput"
    property alias model: otp
    signal valueChanged(string value)
    signal completed(string value)
    function clear() { otp.clear() }
    readonly property real boxWidth: Math.max(34, Math.min(56, (width - 40) / 6))
    implicitHeight: 56
    implicitWidth: 6 * 56 + 40

    OtpModel {
        id: otp
        onChanged: value => root.valueChanged(value)
        onCompleted: value => root.completed(value)
        onFocusIndexChanged: boxes.itemAt(focusIndex).forceActiveFocus()
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 8
        Repeater {
            id: boxes
            model: otp.length
            TextField {
                id: box
                required property int index
                objectName: "otpBox" + index
                width: root.boxWidth
                height: 56
                text: otp.boxes[index]
                horizontalAlignment: TextInput.AlignHCenter
                font.family: "JetBrains Mono"
                font.pixelSize: 22
                font.weight: Font.DemiBold
                color: Theme.onSurface
                inputMethodHints: Qt.ImhDigitsOnly
                focus: index === 0
                onTextEdited: {
                    otp.edit(index, text)
                    // The model decides what the box shows (digits only, one per box).
                    text = Qt.binding(() => otp.boxes[index])
                }
                onActiveFocusChanged: if (activeFocus) otp.setFocusIndex(index)
                Keys.onPressed: event => {
                    if (event.key === Qt.Key_Backspace && otp.backspace(index))
                        event.accepted = true
                }
                background: Rectangle {
                    radius: Theme.radiusField
                    color: Theme.surfaceLowest
                    border.width: box.activeFocus ? 2 : 1
                    border.color: box.activeFocus ? Theme.primary : Theme.outline
                }
            }
        }
    }
}
