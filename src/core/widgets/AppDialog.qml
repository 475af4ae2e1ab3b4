import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Ostrelo

// The frame of a centred dialog: at most `maximumWidth` wide (16 from the window's edges on
// phones), modal over the scrim, a bordered sheet-radius surface and 24 of padding. Escape
// and a press outside close it unless `closePolicy` says otherwise.
Popup {
    id: dialog
    property real maximumWidth: 400
    property color fill: Theme.surface

    parent: T.Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(parent ? parent.width - 2 * Theme.space16 : maximumWidth, maximumWidth)
    modal: true
    focus: true
    padding: Theme.space24
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

    background: Rectangle {
        radius: Theme.radiusSheet
        color: dialog.fill
        border.width: 1
        border.color: Theme.outline
    }
    T.Overlay.modal: Rectangle { color: Theme.scrim }
}
