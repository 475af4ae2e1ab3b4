import QtQuick
import Ostrelo

// "Something went wrong" with the error's text and, when `canRetry`, an outlined "Retry".
// Given a screen model's `status` (AsyncStatus), it shows that status's error and "Retry"
// reads the value again.
EmptyState {
    id: view
    property AsyncStatus status: null
    property string errorText: status ? status.error : ""
    property bool canRetry: true
    signal retry()
    objectName: "errorView"
    icon: "cloud_off"
    title: qsTr("Something went wrong")
    message: errorText
    actionText: canRetry ? qsTr("Retry") : ""
    actionIcon: "refresh"
    actionKind: "outlined"
    onAction: {
        if (view.status)
            view.status.retry()
        view.retry()
    }
}
