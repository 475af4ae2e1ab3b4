import QtQuick
import Ostrelo

// "Something went wrong" with the error's text and, when `canRetry`, an outlined "Retry".
EmptyState {
    property string errorText: ""
    property bool canRetry: true
    signal retry()
    objectName: "errorView"
    icon: "cloud_off"
    title: qsTr("Something went wrong")
    message: errorText
    actionText: canRetry ? qsTr("Retry") : ""
    actionIcon: "refresh"
    actionKind: "outlined"
    onAction: retry()
}
