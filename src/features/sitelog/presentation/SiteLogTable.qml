import QtQuick
import QtQuick.Controls.Basic
import Ostrelo

// The entries as a table inside a card without padding, below the page's top part
// (`leading`) and followed by the state view. The table is at least as wide as its columns
// (150 per custom column + 960 + 150 + 40) and scrolls sideways inside the card when the
// page is narrower: by the scroll bar under the card, a sideways wheel or Shift+wheel, a
// sideways drag, or the Left and Right keys. Keys: Up and Down move between the rows, Enter
// opens one, Delete asks to delete it.
ListView {
    id: table
    objectName: "siteLogTable"
    required property SiteLogViewModel vm
    property Component leading
    property Component stateView
    signal openRequested(string entryId)
    signal editRequested(string entryId)
    signal duplicateRequested(string entryId)
    signal deleteRequested(string entryId)
    signal newColumnRequested()
    signal editColumnRequested(var column)
    signal deleteColumnRequested(var column)

    // The least width of the table: the fixed columns (date 104, people 360, total 104,
    // description 240, photos 152), 150 per custom column, the actions' 150 and the side
    // paddings (40).
    readonly property real minimumWidth: 104 + 360 + 104 + 240 + 152
                                         + 150 * vm.rows.columns.length + 150 + 40
    // The table's own width, and how far it is scrolled sideways.
    readonly property real tableWidth: Math.max(minimumWidth, width, 900)
    readonly property real maxScrollX: Math.max(0, tableWidth - width)
    property real scrollX: 0
    readonly property bool hasRows: vm.filter.matchingCount > 0
    // Extra width beyond the columns' own goes to the description.
    readonly property real descriptionWidth: 240 + tableWidth - minimumWidth

    function scrollTo(x) {
        scrollX = Math.max(0, Math.min(maxScrollX, x))
    }
    // Scrolls sideways so that the span [x, x + w] of the table is in view.
    function reveal(x, w) {
        if (x < scrollX)
            scrollTo(x - 20)
        else if (x + w > scrollX + width)
            scrollTo(x + w - width + 20)
    }
    onMaxScrollXChanged: scrollTo(scrollX)

    model: vm.rows.items
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    keyNavigationEnabled: true
    activeFocusOnTab: true
    currentIndex: -1
    cacheBuffer: 400
    ScrollBar.vertical: ScrollBar {}
    Keys.onLeftPressed: scrollTo(scrollX - 80)
    Keys.onRightPressed: scrollTo(scrollX + 80)

    header: Column {
        width: table.width
        Loader {
            width: parent.width
            sourceComponent: table.leading
        }
        Item { width: 1; height: Theme.space16 }
        SiteLogTableHead {
            visible: table.hasRows
            width: parent.width
            vm: table.vm
            scrollX: table.scrollX
            descriptionWidth: table.descriptionWidth
            onNewColumnRequested: table.newColumnRequested()
            onEditColumnRequested: column => table.editColumnRequested(column)
            onDeleteColumnRequested: column => table.deleteColumnRequested(column)
            onRevealRequested: (x, w) => table.reveal(x, w)
        }
    }
    footer: Column {
        width: table.width
        // The card's rounded bottom edge.
        Item {
            visible: table.hasRows
            width: parent.width
            height: Theme.radiusCard
            clip: true
            Rectangle {
                y: -Theme.radiusCard
                width: parent.width
                height: 2 * Theme.radiusCard
                radius: Theme.radiusCard
                color: Theme.surfaceLowest
                border.width: 1
                border.color: Theme.outline
            }
        }
        Loader {
            width: parent.width
            sourceComponent: table.stateView
        }
        Item { width: 1; height: Theme.space24 + (sideways.visible ? sideways.height : 0) }
    }
    delegate: SiteLogTableRow {
        width: ListView.view.width
        scrollX: table.scrollX
        descriptionWidth: table.descriptionWidth
        onOpenRequested: entryId => table.openRequested(entryId)
        onEditRequested: entryId => table.editRequested(entryId)
        onDuplicateRequested: entryId => table.duplicateRequested(entryId)
        onDeleteRequested: entryId => table.deleteRequested(entryId)
        onFocusRequested: table.currentIndex = index
        onRevealRequested: (x, w) => table.reveal(x, w)
    }

    // Sideways: a wheel that turns sideways, or Shift with the ordinary wheel.
    WheelHandler {
        orientation: Qt.Horizontal
        onWheel: event => table.scrollTo(table.scrollX - event.angleDelta.x / 2)
    }
    WheelHandler {
        acceptedModifiers: Qt.ShiftModifier
        onWheel: event => table.scrollTo(table.scrollX - event.angleDelta.y / 2)
    }
    // Sideways drags (touch); up and down stay with the list.
    DragHandler {
        id: sidewaysDrag
        target: null
        yAxis.enabled: false
        enabled: table.maxScrollX > 0
        property real startX: 0
        onActiveChanged: if (active) startX = table.scrollX
        onTranslationChanged: if (active) table.scrollTo(startX - translation.x)
    }

    ScrollBar {
        id: sideways
        objectName: "siteLogSidewaysBar"
        parent: table
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        orientation: Qt.Horizontal
        policy: ScrollBar.AlwaysOn
        visible: table.hasRows && table.maxScrollX > 0
        size: table.width / table.tableWidth
        position: table.scrollX / table.tableWidth
        onPositionChanged: if (pressed || active) table.scrollTo(position * table.tableWidth)
    }
}
