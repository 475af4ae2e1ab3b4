import QtQuick
import Ostrelo

// A card: one-pixel border, radius 16, soft shadows in the light theme; tappable when
// `clickable` is set (then `clicked` fires).
Item {
    id: root
    default property alias content: inner.data
    property real padding: Theme.space16
    property color borderColor: Theme.outline
    property real radius: Theme.radiusCard
    property bool clickable: false
    signal clicked()
    implicitWidth: inner.childrenRect.width + 2 * padding
    implicitHeight: inner.childrenRect.height + 2 * padding

    // Two soft shadows (light theme only).
    Rectangle {
        visible: !Theme.dark
        anchors.fill: parent
        anchors.topMargin: 2
        anchors.bottomMargin: -2
        radius: root.radius
        color: Theme.shadowNear
    }
    Rectangle {
        visible: !Theme.dark
        anchors.fill: parent
        anchors.margins: -1
        anchors.topMargin: 0
        anchors.bottomMargin: -6
        radius: root.radius + 2
        color: Theme.shadowFar
    }
    Rectangle {
        anchors.fill: parent
        radius: root.radius
        color: mouse.pressed ? Theme.surfaceHigh : Theme.surfaceLowest
        border.width: 1
        border.color: root.borderColor
    }
    Item {
        id: inner
        anchors.fill: parent
        anchors.margins: root.padding
    }
    MouseArea {
        id: mouse
        anchors.fill: parent
        enabled: root.clickable
        cursorShape: root.clickable ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: root.clicked()
    }
}
