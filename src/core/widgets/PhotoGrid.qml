import QtQuick
import QtQuick.Controls.Basic
import Ostrelo

// Photos as square thumbnails (cropped to fill, rounded), 8 apart and wrapping, followed by
// an optional trailing tile (e.g. "add photo"). Tapping a thumbnail opens the gallery at it.
// With a remove action, each thumbnail carries a small close button on its top-right corner.
Item {
    id: grid
    property var photos: []
    property real tileSize: 92
    // function (photo, index), or null for thumbnails without a close button
    property var removeAction: null
    property Component trailing: null
    readonly property int count: photos ? photos.length : 0

    implicitWidth: flow.implicitWidth
    implicitHeight: flow.implicitHeight

    function openGallery(index) {
        galleryLoader.active = true
        galleryLoader.item.show(grid.photos, index)
    }

    Flow {
        id: flow
        width: grid.width > 0 ? grid.width : implicitWidth
        spacing: 8
        Repeater {
            model: grid.photos
            delegate: Item {
                id: tile
                required property var modelData
                required property int index
                objectName: "photoTile"
                width: grid.tileSize
                height: grid.tileSize
                PhotoImage {
                    anchors.fill: parent
                    attachment: tile.modelData
                    crop: true
                    radius: Theme.radiusButton
                    placeholder: Theme.surfaceHigh
                }
                // A mouse area rather than a tap handler: it takes the press, so a card or
                // row the grid lies on does not react to the same tap.
                MouseArea {
                    objectName: "photoTileTap"
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: grid.openGallery(tile.index)
                }
                AbstractButton {
                    objectName: "removePhoto"
                    visible: grid.removeAction !== null && grid.removeAction !== undefined
                    width: 24
                    height: 24
                    anchors.top: parent.top
                    anchors.right: parent.right
                    anchors.topMargin: -6
                    anchors.rightMargin: -6
                    focusPolicy: Qt.NoFocus
                    Accessible.name: qsTr("Remove photo")
                    background: Rectangle {
                        radius: width / 2
                        color: Theme.onSurface
                        border.color: Theme.surface
                        border.width: 2
                    }
                    contentItem: Icon {
                        name: "close"
                        size: 14
                        color: Theme.surface
                    }
                    onClicked: grid.removeAction(tile.modelData, tile.index)
                }
            }
        }
        Loader {
            objectName: "photoTrailing"
            active: grid.trailing !== null
            sourceComponent: grid.trailing
            width: active ? grid.tileSize : 0
            height: active ? grid.tileSize : 0
        }
    }

    // Made on first use and kept (a closed gallery lets go of its photos).
    Loader {
        id: galleryLoader
        active: false
        sourceComponent: PhotoGallery {}
    }
}
