import QtQuick
import QtQuick.Controls.Basic
import Ostrelo

// Shows an asynchronous value: the content while a value is present (also while a newer
// one loads or after a later error), else the error view with retry when it failed
// (`hasError`, whatever its text), else a small spinner. Changes between the three
// cross-fade over 180 ms. Given a screen model's `status` (AsyncStatus), the three follow
// it and "Retry" reads the value again.
Item {
    id: root
    property AsyncStatus status: null
    property bool hasValue: status ? status.hasValue : false
    property bool hasError: status ? status.hasError : false
    property string errorText: status ? status.error : ""
    property bool canRetry: true
    property Component content
    signal retry()
    readonly property string state_: hasValue ? "data" : hasError ? "error" : "loading"

    Loader {
        id: dataLoader
        anchors.fill: parent
        active: root.hasValue
        sourceComponent: root.content
        opacity: root.state_ === "data" ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 180 } }
    }
    ErrorView {
        anchors.fill: parent
        visible: opacity > 0
        opacity: root.state_ === "error" ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 180 } }
        status: root.status
        errorText: root.errorText
        canRetry: root.canRetry
        onRetry: root.retry()
    }
    BusyIndicator {
        objectName: "asyncSpinner"
        anchors.centerIn: parent
        width: 26
        height: 26
        running: root.state_ === "loading"
        opacity: running ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 180 } }
    }
}
