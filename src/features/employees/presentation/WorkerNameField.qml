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
        list.close()
        root.edited(name)
    }

    WorkerNameSuggestions {
        id: names
        text: input.text
    }

    TextField {
        id: input
        objectName: "workerNameInput"
        width: parent.width
        implicitHeight: 48
        text: root.text
        placeholderText: qsTr("Person's name")
        placeholderTextColor: Theme.muted
        font: Theme.bodyLarge
        color: Theme.onSurface
        leftPadding: 40
        selectByMouse: true
        Icon { name: "person"; size: 20; color: Theme.muted; x: 12; anchors.verticalCenter: parent.verticalCenter }
        background: Rectangle {
            radius: Theme.radiusButton
            color: Theme.surfaceLowest
            border.width: input.activeFocus ? 2 : 1
            border.color: input.activeFocus ? Theme.primary : Theme.outline
        }
        onTextEdited: {
            root.edited(text)
            suggestions.currentIndex = 0
            list.open()
        }
        onActiveFocusChanged: activeFocus ? list.open() : list.close()
        Keys.onDownPressed: if (list.visible) suggestions.incrementCurrentIndex(); else list.open()
        Keys.onUpPressed: if (list.visible) suggestions.decrementCurrentIndex()
        Keys.onEscapePressed: event => { event.accepted = list.visible; list.close() }
        Keys.onReturnPressed: event => takeHighlighted(event)
        Keys.onEnterPressed: event => takeHighlighted(event)
        function takeHighlighted(event) {
            if (list.visible && suggestions.currentIndex >= 0 && suggestions.count > 0)
                root.choose(names.suggestions[suggestions.currentIndex])
            else
                event.accepted = false
        }
    }

    Popup {
        id: list
        y: input.height + 4
        width: Math.min(320, root.width)
        height: Math.min(220, suggestions.count * 40 + topPadding + bottomPadding)
        padding: 4
        focus: false
        closePolicy: Popup.CloseOnPressOutsideParent
        // Nothing to offer: no list.
        onAboutToShow: if (names.suggestions.length === 0) Qt.callLater(close)
        background: Rectangle {
            radius: Theme.radiusButton
            color: Theme.surfaceLowest
            border.color: Theme.outline
        }
        contentItem: ListView {
            id: suggestions
            objectName: "workerNameSuggestions"
            clip: true
            model: names.suggestions
            currentIndex: 0
            boundsBehavior: Flickable.StopAtBounds
            onCountChanged: if (count === 0) list.close()
            delegate: ItemDelegate {
                required property string modelData
                required property int index
                objectName: "suggestion_" + modelData
                width: ListView.view.width
                height: 40
                highlighted: ListView.isCurrentItem
                focusPolicy: Qt.NoFocus // the field keeps the focus
                onClicked: root.choose(modelData)
                background: Rectangle {
                    radius: 8
                    color: parent.highlighted || parent.hovered ? Theme.surfaceHigh : "transparent"
                }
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
}
