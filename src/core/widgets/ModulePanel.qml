import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Window
import Ostrelo

// A full module page: the content centred at most `maximumWidth` wide (margins 16/16/0
// compact, 24/16/16 wide) and an optional floating action button.
Item {
    id: root
    default property alias content: inner.data
    property real maximumWidth: 1280
    property string fabIcon: ""
    property string fabText: ""
    signal fabClicked()
    readonly property bool compact: Window.width < Theme.compactBelow
    Item {
        id: inner
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.topMargin: Theme.space16
        anchors.bottomMargin: root.compact ? 0 : Theme.space16
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(root.maximumWidth, root.width - 2 * (root.compact ? Theme.space16 : Theme.space24))
    }
    AppButton {
        objectName: "fab"
        visible: root.fabIcon.length > 0
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.space16
        iconName: root.fabIcon
        text: root.fabText
        height: 56
        onClicked: root.fabClicked()
    }
}
