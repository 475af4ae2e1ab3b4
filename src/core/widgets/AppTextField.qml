import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Ostrelo

// A labelled text field with the message of its check below it.
ColumnLayout {
    id: root
    property alias text: field.text
    property alias field: field
    property string label: ""
    property string errorText: ""
    property alias placeholder: field.placeholderText
    property alias echoMode: field.echoMode
    property alias inputMethodHints: field.inputMethodHints
    property Item trailing: null
    // Every word starts with a capital letter as it is typed (names of people and businesses).
    property bool capitaliseWords: false
    signal accepted()
    spacing: 6

    Text {
        text: root.label
        visible: text.length > 0
        font: Theme.labelLarge
        color: Theme.onSurface
    }
    TextField {
        id: field
        Layout.fillWidth: true
        implicitHeight: 48
        font: Theme.bodyLarge
        color: Theme.onSurface
        placeholderTextColor: Theme.muted
        leftPadding: 14
        rightPadding: root.trailing ? 48 : 14
        selectByMouse: true
        onAccepted: root.accepted()
        onTextEdited: if (root.capitaliseWords) capitalise()
        function capitalise() {
            let result = ""
            for (let i = 0; i < text.length; ++i)
                result += i === 0 || /\s/.test(text[i - 1]) ? text[i].toUpperCase() : text[i]
            if (result !== text) {
                const at = cursorPosition
                text = result
                cursorPosition = at
            }
        }
        background: Rectangle {
            radius: Theme.radiusField
            color: Theme.surfaceLowest
            border.width: field.activeFocus ? 2 : 1
            border.color: root.errorText.length > 0 ? Theme.error
                        : field.activeFocus ? Theme.primary : Theme.outline
        }
        Component.onCompleted: if (root.trailing) {
            root.trailing.parent = field
            root.trailing.anchors.right = field.right
            root.trailing.anchors.rightMargin = 4
            root.trailing.anchors.verticalCenter = field.verticalCenter
        }
    }
    Text {
        objectName: root.objectName.length > 0 ? root.objectName + "Error" : ""
        text: root.errorText
        visible: text.length > 0
        font: Theme.bodySmall
        color: Theme.error
    }
}
