import QtQuick
import QtQuick.Controls.Basic
import Ostrelo

// The name of a person on a shift, with the active employees' names suggested under it.
// Every change is reported through `edited`, and so is a chosen suggestion. Up and Down
// move the highlight, Enter takes the highlighted name, Escape closes the list.
Item {
    id: root
    property string text: ""   // the text it starts with
    property alias field: input
    signal edited(string text)
    implicitWidth: 280
    implicitHeight: input.implicitHeight

    function choose(name) {
        input.text = name
        input.closeList()
        root.edited(name)
    }

    WorkerNameSuggestions {
        id: names
        text: input.text
    }

    SuggestionField {
        id: input
        objectName: "workerNameInput"
        width: parent.width
        text: root.text
        placeholderText: qsTr("Person's name")
        iconName: "person"
        listObjectName: "workerNameSuggestions"
        model: names.suggestions
        onTextEdited: root.edited(text)
        onChosen: index => root.choose(names.suggestions[index])
        delegate: SuggestionRow {
            required property string modelData
            objectName: "suggestion_" + modelData
            contentItem: Text {
                text: modelData
                font: Theme.bodyMedium
                color: Theme.onSurface
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
            }
        }
    }
}
