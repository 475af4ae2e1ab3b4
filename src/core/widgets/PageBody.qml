import QtQuick
import QtQuick.Window
import Ostrelo

// The body of a page: its content centred, at most 1280 wide, with the page margins of the
// layout class (compact: 16 / 16 top / 0 bottom; else 24 / 16 top / 32 bottom).
Item {
    id: root
    default property alias content: inner.data
    property real maximumWidth: 1280
    readonly property bool compact: Window.width < Theme.compactBelow
    readonly property real sideMargin: compact ? Theme.space16 : Theme.space24
    Item {
        id: inner
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.topMargin: Theme.space16
        anchors.bottomMargin: root.compact ? 0 : Theme.space32
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(root.maximumWidth, root.width - 2 * root.sideMargin)
    }
}
