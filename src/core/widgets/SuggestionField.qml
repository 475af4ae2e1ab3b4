import QtQuick
import QtQuick.Controls.Basic
import Ostrelo

// A text field with suggestions in a list under it (a person's name, a customer). The list
// opens with the focus and while typing, and closes when there is nothing to offer. Up and
// Down move the highlight, Enter takes the highlighted suggestion, Escape closes the list.
// `chosen(index)` reports a taken suggestion; rows are `SuggestionRow`s over `model`.
TextField {
    id: field
    property string iconName: ""
    property var model
    property Component delegate
    property string listObjectName: ""
    property real listMaximumWidth: 320
    property real listMaximumHeight: 220
    readonly property alias suggestions: suggestions
    readonly property alias listOpen: list.visible
    signal chosen(int index)

    function closeList() { list.close() }

    implicitHeight: 48
    font: Theme.bodyLarge
    color: Theme.onSurface
    placeholderTextColor: Theme.muted
    leftPadding: iconName.length > 0 ? 40 : 14
    rightPadding: 14
    selectByMouse: true
    Icon {
        visible: field.iconName.length > 0
        name: field.iconName
        size: 20
        color: Theme.muted
        x: 12
        anchors.verticalCenter: parent.verticalCenter
    }
    background: Rectangle {
        radius: Theme.radiusField
        color: Theme.surfaceLowest
        border.width: field.activeFocus ? 2 : 1
        border.color: field.activeFocus ? Theme.primary : Theme.outline
    }

    onTextEdited: {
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
            field.chosen(suggestions.currentIndex)
        else
            event.accepted = false
    }

    Popup {
        id: list
        y: field.height + 4
        width: Math.min(field.listMaximumWidth, field.width)
        height: Math.min(field.listMaximumHeight,
                         suggestions.contentHeight + topPadding + bottomPadding)
        padding: 4
        focus: false
        closePolicy: Popup.CloseOnPressOutsideParent | Popup.CloseOnEscape
        // Nothing to offer (once the text's suggestions are known): no list.
        onAboutToShow: Qt.callLater(() => { if (suggestions.count === 0) close() })
        background: Rectangle {
            radius: Theme.radiusField
            color: Theme.surfaceLowest
            border.color: Theme.outline
        }
        contentItem: ListView {
            id: suggestions
            objectName: field.listObjectName
            // For the rows: a click takes the row's suggestion.
            function take(index) { field.chosen(index) }
            clip: true
            model: field.model
            delegate: field.delegate
            currentIndex: 0
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}
            onCountChanged: if (count === 0) list.close()
        }
    }
}
