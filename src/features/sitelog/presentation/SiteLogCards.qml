import QtQuick
import QtQuick.Controls.Basic
import Ostrelo

// The entries as cards, one under the other with a small gap, below the page's top part
// (`leading`) and followed by the state view (empty, error, loading). Keys: Up and Down
// move between the cards, Enter opens one, Delete asks to delete it.
ListView {
    id: list
    objectName: "siteLogCards"
    required property SiteLogViewModel vm
    property Component leading
    property Component stateView
    signal openRequested(string entryId)
    signal editRequested(string entryId)
    signal duplicateRequested(string entryId)
    signal deleteRequested(string entryId)

    model: vm.rows.items
    spacing: Theme.space8
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    keyNavigationEnabled: true
    activeFocusOnTab: true
    currentIndex: -1
    // Cards are laid out ahead of the view, so that scrolling stays smooth.
    cacheBuffer: 600
    ScrollBar.vertical: ScrollBar {}

    header: Column {
        width: list.width
        Loader {
            width: parent.width
            sourceComponent: list.leading
        }
        Item { width: 1; height: Theme.space16 }
    }
    footer: Column {
        width: list.width
        Loader {
            width: parent.width
            sourceComponent: list.stateView
        }
        Item { width: 1; height: Theme.space24 }
    }
    delegate: SiteLogCard {
        width: ListView.view.width
        onOpenRequested: entryId => list.openRequested(entryId)
        onEditRequested: entryId => list.editRequested(entryId)
        onDuplicateRequested: entryId => list.duplicateRequested(entryId)
        onDeleteRequested: entryId => list.deleteRequested(entryId)
        onFocusRequested: list.currentIndex = index
    }
}
