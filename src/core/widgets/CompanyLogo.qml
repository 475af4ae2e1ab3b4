import QtQuick
import Ostrelo

// The company's logo (a square with corner radius size / 4), or without one (or one that
// cannot be read) a dashed square with the name's first letter, or an image icon when there
// is no name either.
Item {
    id: root
    property string logo: ""   // an image URL (data URL), empty for none
    property string name: ""
    property real size: 48
    readonly property string initial: name.trim().length > 0 ? name.trim().charAt(0).toUpperCase() : ""
    implicitWidth: size
    implicitHeight: size

    RoundedImage {
        id: image
        objectName: "companyLogoImage"
        anchors.fill: parent
        visible: ready
        radius: root.size / 4
        source: root.logo
    }
    Canvas {
        id: dashed
        anchors.fill: parent
        visible: !image.ready
        property color stroke: Theme.muted
        property color fill: Theme.surfaceHigh
        onStrokeChanged: requestPaint()
        onFillChanged: requestPaint()
        onPaint: {
            const ctx = getContext("2d")
            const r = Math.min(Theme.radiusCard, width / 2 - 1)
            ctx.reset()
            ctx.lineWidth = 1.5
            ctx.strokeStyle = stroke
            ctx.fillStyle = fill
            ctx.setLineDash([3, 3])
            ctx.beginPath()
            ctx.roundedRect(1, 1, width - 2, height - 2, r, r)
            ctx.fill()
            ctx.stroke()
        }
    }
    Text {
        objectName: "companyLogoInitial"
        anchors.centerIn: parent
        visible: !image.ready && root.initial.length > 0
        text: root.initial
        font.family: "Inter"
        font.pixelSize: root.size * 0.42
        font.weight: Font.Bold
        color: Theme.onSurface
    }
    Icon {
        anchors.centerIn: parent
        visible: !image.ready && root.initial.length === 0
        name: "image"
        size: root.size * 0.4
        color: Theme.muted
    }
}
