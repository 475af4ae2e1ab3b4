import QtQuick
import QtQuick.Window
import Ostrelo

// One attachment's photo: decoded off the user-interface thread at the size it is shown,
// cropped to fill or fitted, with rounded corners. While a new size or photo decodes, the
// previous frame stays; a photo that cannot be shown becomes the broken-image icon.
Item {
    id: root
    property var attachment
    property bool crop: true
    property real radius: 0
    property color placeholder: "transparent"
    property real iconSize: Math.min(width, height) * 0.4
    property color iconColor: Theme.muted
    readonly property bool broken: loader.failed || decode.broken
    readonly property bool ready: front.status === Image.Ready && !broken
    // The rectangle the photo covers inside this item (for fitted photos).
    readonly property real paintedWidth: ready ? front.paintedWidth : 0
    readonly property real paintedHeight: ready ? front.paintedHeight : 0

    PhotoLoader { id: loader; attachment: root.attachment }

    readonly property real pixelRatio: Screen.devicePixelRatio > 0 ? Screen.devicePixelRatio : 1
    // Fitted photos are asked for in steps of 64 pixels, so resizing a window does not decode
    // the photo again for every pixel.
    function pixels(v) {
        const p = Math.ceil(v * pixelRatio)
        return crop ? p : Math.ceil(p / 64) * 64
    }
    readonly property string wanted: loader.key.length === 0 ? ""
        : "image://ostrelo-photo/" + (crop ? "crop" : "fit") + "/"
          + Math.round(radius * pixelRatio) + "/" + encodeURIComponent(loader.key)
    readonly property size wantedSize: Qt.size(pixels(width), pixels(height))

    property Image front: first
    QtObject {
        id: decode
        property bool broken: false
    }
    onWantedChanged: Qt.callLater(reload)
    onWantedSizeChanged: Qt.callLater(reload)
    Component.onCompleted: reload()

    function reload() {
        if (wanted === "" || width <= 0 || height <= 0)
            return
        if (front.source.toString() === wanted && front.sourceSize.width === wantedSize.width
                && front.sourceSize.height === wantedSize.height && front.status !== Image.Error)
            return
        const back = front === first ? second : first
        back.sourceSize = wantedSize
        back.source = wanted
        settle(back)
    }
    function settle(image) {
        if (image.source.toString() !== wanted)
            return
        if (image.status === Image.Ready) {
            front = image
            decode.broken = false
        } else if (image.status === Image.Error) {
            decode.broken = true
        }
    }

    Rectangle {
        anchors.fill: parent
        radius: root.radius
        color: root.placeholder
        visible: !root.ready
    }
    Image {
        id: first
        objectName: "photoFrame"
        anchors.fill: parent
        asynchronous: true
        fillMode: root.crop ? Image.PreserveAspectCrop : Image.PreserveAspectFit
        visible: root.front === first && !root.broken
        onStatusChanged: root.settle(first)
    }
    Image {
        id: second
        objectName: "photoFrame"
        anchors.fill: parent
        asynchronous: true
        fillMode: first.fillMode
        visible: root.front === second && !root.broken
        onStatusChanged: root.settle(second)
    }
    Icon {
        objectName: "brokenImage"
        anchors.centerIn: parent
        visible: root.broken
        name: "broken_image"
        size: root.iconSize
        color: root.iconColor
    }
}
