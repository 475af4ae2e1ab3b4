import QtQuick
import QtQuick.Window
import Ostrelo

// The body of a page: its content centred, at most `maximumWidth` wide, with the page margins
// of the layout class (compact: 16 at the sides and top, none at the bottom; else 24 at the
// sides, 16 at the top and `wideBottomMargin` at the bottom: 32 for a plain page, 16 for a
// module screen that fills the window with its own scrolling parts), and an optional floating
// action button.
Item {
    id: root
    default property alias content: inner.data
    property real maximumWidth: 1280
    property real wideBottomMargin: Theme.space32
    property string fabIcon: ""
    property string fabText: ""
    // The right the floating button's action needs (see AppButton.permission).
    property string fabPermission: ""
    signal fabClicked()
    readonly property bool compact: Window.width < Theme.compactBelow
    readonly property real sideMargin: compact ? Theme.space16 : Theme.space24
    Item {
        id: inner
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.topMargin: Theme.space16
        anchors.bottomMargin: root.compact ? 0 : root.wideBottomMargin
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(root.maximumWidth, root.width - 2 * root.sideMargin)
    }
    AppButton {
        objectName: "fab"
        visible: root.fabIcon.length > 0
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.space16
        iconName: root.fabIcon
        text: root.fabText
        permission: root.fabPermission
        height: 56
        onClicked: root.fabClicked()
    }
}
