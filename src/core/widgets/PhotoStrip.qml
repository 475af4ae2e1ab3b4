import QtQuick
import Ostrelo

// A compact row for table cells: the first three photos as small thumbnails and "+{k}" for
// the rest; nothing without photos. Tapping it opens the gallery at the first photo.
Item {
    id: strip
    property var photos: []
    property real size: 42
    property int shown: 3
    readonly property int count: photos ? photos.length : 0
    readonly property int more: Math.max(0, count - shown)

    visible: count > 0
    implicitWidth: count > 0 ? row.implicitWidth : 0
    implicitHeight: count > 0 ? size : 0

    Row {
        id: row
        spacing: 4
        Repeater {
            model: strip.photos ? strip.photos.slice(0, strip.shown) : []
            delegate: PhotoImage {
                required property var modelData
                objectName: "stripThumb"
                width: strip.size
                height: strip.size
                attachment: modelData
                crop: true
                radius: Theme.radiusItem
                placeholder: Theme.surfaceHigh
                iconSize: strip.size * 0.5
            }
        }
        Rectangle {
            visible: strip.more > 0
            width: strip.size
            height: strip.size
            radius: Theme.radiusItem
            color: Theme.surfaceHigh
            Text {
                objectName: "stripMore"
                anchors.centerIn: parent
                text: "+" + strip.more
                color: Theme.onSurface
                font: Theme.labelLarge
            }
        }
    }
    // A mouse area rather than a tap handler: it takes the press, so the table row the strip
    // lies on does not react to the same tap.
    MouseArea {
        objectName: "photoStripTap"
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: {
            galleryLoader.active = true
            galleryLoader.item.show(strip.photos, 0)
        }
    }
    // Made on first use and kept (a closed gallery lets go of its photos).
    Loader {
        id: galleryLoader
        active: false
        sourceComponent: PhotoGallery {}
    }
}
