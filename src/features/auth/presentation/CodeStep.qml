import QtQuick
import QtQuick.Layouts
import Ostrelo

// The code entry: six boxes, "Confirm", the resend button with its 30-second lock, and
// "Use another email".
ColumnLayout {
    id: root
    property bool busy: false
    property int resendSeconds: 0
    property string code: ""
    signal submit(string code)
    signal resend()
    signal back()
    function clear() { otp.clear(); code = "" }
    spacing: 14

    OtpInput {
        id: otp
        Layout.fillWidth: true
        onValueChanged: value => root.code = value
        onCompleted: value => root.submit(value)
    }
    AppButton {
        objectName: "confirmCode"
        Layout.fillWidth: true
        text: qsTr("Confirm")
        busy: root.busy
        enabled: !root.busy && root.code.length === 6
        onClicked: root.submit(root.code)
    }
    AppButton {
        objectName: "resendCode"
        Layout.fillWidth: true
        kind: "outlined"
        text: root.resendSeconds > 0 ? qsTr("New code in %1s").arg(root.resendSeconds) : qsTr("Send a new code")
        enabled: !root.busy && root.resendSeconds === 0
        onClicked: root.resend()
    }
    AppButton {
        objectName: "anotherEmail"
        Layout.fillWidth: true
        kind: "text"
        text: qsTr("Use another email")
        enabled: !root.busy
        onClicked: root.back()
    }
}
