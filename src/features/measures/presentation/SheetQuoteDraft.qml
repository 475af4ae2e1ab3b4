import QtQuick
import Ostrelo

// The part of the new-quote screen that drafts the quote from a measure sheet: `done`
// turns true once the sheet's photos are drawn; `apply(offer)` gives the quote with the sheet's
// surfaces as positions and its photos.
Item {
    id: part
    property string sheetId: ""
    readonly property bool working: draft.working
    property bool done: false
    function apply(offer) { return draft.apply(offer) }
    implicitWidth: 0
    implicitHeight: 0
    SheetQuoteDraftModel {
        id: draft
        sheetId: part.sheetId
        onDrafted: part.done = true
    }
}
