import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import QtQuick.Layouts
import Ostrelo

// The measurement of a new line, or a new text for a line's measurement: saved or cancelled,
// the annotator hears of it.
AppDialog {
    id: prompt
    required property var annotation
    // Closed, whichever way: the picture takes the keys again.
    signal done()
    objectName: "measurementPrompt"
    property string editing: ""
    property bool saved: false
    closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutside
    function openPrompt() {
        editing = ""
        saved = false
        measurement.text = ""
        open()
        measurement.field.forceActiveFocus()
    }
    function openEdit(lineId, label) {
        editing = lineId
        saved = false
        measurement.text = label
        open()
        measurement.field.forceActiveFocus()
    }
    function save() {
        saved = true
        close()
    }
    onClosed: {
        if (editing.length > 0) {
            if (saved)
                prompt.annotation.setLabel(editing, measurement.text)
        } else {
            prompt.annotation.finishLine(saved, measurement.text)
        }
        editing = ""
        done()
    }
    contentItem: ColumnLayout {
        spacing: 16
        Text {
            text: qsTr("Measurement")
            font: Theme.titleLarge
            color: Theme.onSurface
            Layout.fillWidth: true
        }
        AppTextField {
            id: measurement
            objectName: "measurementField"
            Layout.fillWidth: true
            label: qsTr("Measurement")
            placeholder: qsTr("e.g. 3.5 m")
            onAccepted: prompt.save()
        }
        Flow {
            Layout.fillWidth: true
            layoutDirection: Qt.RightToLeft
            spacing: 8
            AppButton {
                objectName: "measurementSave"
                text: qsTr("Save")
                onClicked: prompt.save()
            }
            AppButton {
                objectName: "measurementCancel"
                kind: "text"
                text: qsTr("Cancel")
                onClicked: prompt.close()
            }
        }
    }
}
