import QtQuick
import Ostrelo

// A small rounded label; tone "neutral", "accent", "success" or "danger".
Rectangle {
    id: root
    property string label: ""
    property string icon: ""
    property string tone: "neutral"
    property bool monospace: false
    readonly property color foreground: tone === "accent" ? Theme.onPrimaryContainer
                                      : tone === "success" ? Theme.tertiary
                                      : tone === "danger" ? Theme.error : Theme.onSurface
    radius: Theme.radiusPill
    color: tone === "accent" ? Theme.primaryContainer
         : tone === "success" ? Theme.tertiaryContainer
         : tone === "danger" ? Theme.errorContainer : Theme.surfaceHigh
    implicitHeight: 24
    implicitWidth: row.implicitWidth + 16
    Row {
        id: row
        anchors.centerIn: parent
        width: Math.min(implicitWidth, root.width - 16)
        spacing: 4
        Icon {
            visible: root.icon.length > 0
            name: root.icon
            size: 14
            color: root.foreground
        }
        Text {
            text: root.label
            elide: Text.ElideRight
            width: Math.min(implicitWidth, root.width - 16 - (root.icon.length > 0 ? 18 : 0))
            color: root.foreground
            font.family: root.monospace ? "JetBrains Mono" : "Inter"
            font.pixelSize: 12
            font.weight: root.monospace ? Font.Bold : Font.DemiBold
        }
    }
}
