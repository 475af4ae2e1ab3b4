import QtQuick
import QtQuick.Controls.Basic
import Ostrelo

// A pop-up menu in the theme's colours; fill it with AppMenuItem and MenuSeparator. Escape
// and a tap outside close it; the arrow keys move between the items.
Menu {
    id: menu
    padding: 6
    implicitWidth: Math.max(200, contentItem ? contentItem.implicitWidth + leftPadding + rightPadding : 0)
    background: Rectangle {
        implicitWidth: 200
        radius: Theme.radiusButton
        color: Theme.surfaceLowest
        border.width: 1
        border.color: Theme.outline
    }
    delegate: AppMenuItem {}
}
