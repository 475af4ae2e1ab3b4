import QtQuick
import QtQuick.Shapes
import Ostrelo

// A rounded box with a dashed outline (e.g. a tile that adds something).
Shape {
    id: box
    property color color: "transparent"
    property color strokeColor: Theme.muted
    property real strokeWidth: 1.2
    property real radius: Theme.radiusButton
    readonly property real inset: strokeWidth / 2
    ShapePath {
        fillColor: box.color
        strokeColor: box.strokeColor
        strokeWidth: box.strokeWidth
        strokeStyle: ShapePath.DashLine
        dashPattern: [4, 3]
        startX: box.radius
        startY: box.inset
        PathLine { x: box.width - box.radius; y: box.inset }
        PathArc { x: box.width - box.inset; y: box.radius; radiusX: box.radius - box.inset; radiusY: box.radius - box.inset }
        PathLine { x: box.width - box.inset; y: box.height - box.radius }
        PathArc { x: box.width - box.radius; y: box.height - box.inset; radiusX: box.radius - box.inset; radiusY: box.radius - box.inset }
        PathLine { x: box.radius; y: box.height - box.inset }
        PathArc { x: box.inset; y: box.height - box.radius; radiusX: box.radius - box.inset; radiusY: box.radius - box.inset }
        PathLine { x: box.inset; y: box.radius }
        PathArc { x: box.radius; y: box.inset; radiusX: box.radius - box.inset; radiusY: box.radius - box.inset }
    }
}
