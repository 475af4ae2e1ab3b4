import QtQuick
import Ostrelo

// A small rounded label; tone "neutral", "accent", "success" or "danger". Its natural width
// fits the label; given less, the label is shortened with an ellipsis.
Rectangle {
    id: root
    property string label: ""
    property string icon: ""
    property string tone: "neutral"
    property bool monospace: false
    readonly property color foreground: tone === "accent" ? Theme.onPrimaryContainer
                                      : tone === "success" ? Theme.tertiary
                                      : tone === "danger" ? Theme.error : Theme.onSurface
    readonly property real iconSpace: icon.length > 0 ? 18 : 0
    radius: Theme.radiusPill
    color: tone === "accent" ? Theme.primaryContainer
         : tone === "success" ? Theme.tertiaryContainer
         : tone === "danger" ? Theme.errorContainer : Theme.surfaceHigh
    implicitHeight: 24
    // From the label's natural width, never from the pill's own width (no binding loop).
    implicitWidth: iconSpace + text.implicitWidth + 16
    Row {
        anchors.centerIn: parent
        spacing: 4
        Icon {
            visible: root.icon.length > 0
            anchors.verticalCenter: parent.verticalCenter
            name: root.icon
            size: 14
            color: root.foreground
        }
        Text {
            id: text
            anchors.verticalCenter: parent.verticalCenter
            text: root.label
            elide: Text.ElideRight
            width: Math.min(implicitWidth, root.width - 16 - root.iconSpace)
            color: root.foreground
            font.family: root.monospace ? "JetBrains Mono" : "Inter"
            font.pixelSize: 12
            font.weight: root.monospace ? Font.Bold : Font.DemiBold
        }
    }
}
