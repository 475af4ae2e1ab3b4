import QtQuick
import Ostrelo

// One page of the photo gallery: the photo fitted inside the page with room for the
// controls around it, zoomed by pinching or the mouse wheel and panned by dragging. A tap
// beside the photo asks to close the gallery.
Item {
    id: page
    property var photo
    property bool current: false
    readonly property bool zoomed: photo_.scale > 1.01
    signal closeRequested()

    onCurrentChanged: if (!current) resetZoom()
    function resetZoom() {
        photo_.scale = 1
        photo_.x = area.x
        photo_.y = area.y
    }
    // The photo's rectangle on this page, as drawn (zoom and pan included).
    function photoRect() {
        const w = photo_.ready ? photo_.paintedWidth : photo_.iconSize
        const h = photo_.ready ? photo_.paintedHeight : photo_.iconSize
        return photo_.mapToItem(page, (photo_.width - w) / 2, (photo_.height - h) / 2, w, h)
    }

    Item {
        id: area
        x: 56
        y: 72
        width: Math.max(0, page.width - 112)
        height: Math.max(0, page.height - 168)
    }
    PhotoImage {
        id: photo_
        objectName: "galleryPhoto"
        x: area.x
        y: area.y
        width: area.width
        height: area.height
        attachment: page.photo
        crop: false
        iconSize: 64
        iconColor: Theme.onPhotoMuted
        transformOrigin: Item.Center
        onScaleChanged: {
            if (scale < 1)
                scale = 1
            else if (scale > 6)
                scale = 6
            if (scale <= 1.01) {
                x = area.x
                y = area.y
            }
        }
    }
    PinchHandler {
        target: photo_
        minimumScale: 1
        maximumScale: 6
        minimumRotation: 0
        maximumRotation: 0
    }
    DragHandler {
        target: photo_
        enabled: page.zoomed
    }
    WheelHandler {
        target: photo_
        property: "scale"
        targetScaleMultiplier: 1.2
        acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad
    }
    TapHandler {
        onTapped: point => {
            const r = page.photoRect()
            const p = point.position
            if (p.x < r.x || p.x > r.x + r.width || p.y < r.y || p.y > r.y + r.height)
                page.closeRequested()
        }
    }
}
