import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Ostrelo

// The progress of long print work: a bar of the pages painted and a Cancel button, shown
// while `job` (a RenderJob from the print or preview service) runs.
RowLayout {
    id: root
    property var job: null
    visible: job !== null && job.running
    spacing: Theme.space12

    ProgressBar {
        objectName: "renderProgressBar"
        Layout.fillWidth: true
        from: 0
        to: 1
        value: root.job ? root.job.progress : 0
        indeterminate: root.job !== null && root.job.pageCount === 0
    }
    AppText {
        objectName: "renderProgressPages"
        visible: root.job !== null && root.job.pageCount > 0
        text: root.job ? root.job.pagesDone + " / " + root.job.pageCount : ""
        color: Theme.muted
    }
    AppButton {
        objectName: "renderProgressCancel"
        kind: "text"
        text: qsTr("Cancel")
        onClicked: if (root.job) root.job.cancel()
    }
}
