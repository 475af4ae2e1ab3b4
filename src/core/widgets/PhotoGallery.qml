import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Ostrelo

// The photos full screen, above everything (the shell too): swipe or step from photo to
// photo, zoom and pan, caption and counter at the bottom. Open with show(photos, index).
Popup {
    id: gallery
    objectName: "photoGallery"
    parent: T.Overlay.overlay
    x: 0
    y: 0
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    padding: 0
    modal: true
    focus: true
    closePolicy: Popup.NoAutoClose // taps and keys are handled below

    property var photos: []
    property int current: 0
    property bool pageZoomed: false // the current page is zoomed in: drags pan instead of swipe
    readonly property int count: photos ? photos.length : 0
    readonly property string caption: count > 0 && current < count
                                      ? String(photos[current].caption || "").trim() : ""

    // Does nothing for an empty list.
    function show(list, index) {
        if (!list || list.length === 0)
            return
        photos = list
        current = Math.max(0, Math.min(list.length - 1, index || 0))
        open()
        pages.positionViewAtIndex(current, ListView.Beginning)
    }
    // One photo on or back, animated; nothing at either end.
    function step(delta) {
        const next = Math.max(0, Math.min(count - 1, current + delta))
        if (next === current)
            return
        current = next
        slide.stop()
        slide.to = pages.originX + next * pages.width
        slide.start()
    }

    onClosed: {
        photos = []
        pageZoomed = false
    }

    enter: Transition {
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 200; easing.type: Easing.OutCubic }
    }
    exit: Transition {
        NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 120 }
    }
    dim: false
    background: Rectangle { color: Theme.photoBackdrop }

    contentItem: FocusScope {
        focus: true
        Keys.onPressed: event => {
            if (event.key === Qt.Key_Right) {
                gallery.step(1)
                event.accepted = true
            } else if (event.key === Qt.Key_Left) {
                gallery.step(-1)
                event.accepted = true
            } else if (event.key === Qt.Key_Escape) {
                gallery.close()
                event.accepted = true
            }
        }

        ListView {
            id: pages
            objectName: "galleryPages"
            anchors.fill: parent
            orientation: ListView.Horizontal
            snapMode: ListView.SnapOneItem
            boundsBehavior: Flickable.StopAtBounds
            highlightRangeMode: ListView.NoHighlightRange
            interactive: gallery.count > 1 && !gallery.pageZoomed
            model: gallery.photos
            cacheBuffer: width
            delegate: GalleryPage {
                required property var modelData
                required property int index
                width: pages.width
                height: pages.height
                photo: modelData
                current: index === gallery.current
                onCloseRequested: gallery.close()
                onZoomedChanged: if (current) gallery.pageZoomed = zoomed
                onCurrentChanged: if (current) gallery.pageZoomed = zoomed
            }
            onMovementEnded: {
                if (width > 0)
                    gallery.current = Math.max(0, Math.min(gallery.count - 1,
                                                           Math.round((contentX - originX) / width)))
            }
            onWidthChanged: if (!slide.running) positionViewAtIndex(gallery.current, ListView.Beginning)
        }
        NumberAnimation {
            id: slide
            target: pages
            property: "contentX"
            duration: 180
            easing.type: Easing.OutCubic
        }

        GalleryButton {
            objectName: "galleryClose"
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.margins: 14
            iconName: "close"
            label: qsTr("Close")
            onClicked: gallery.close()
        }
        GalleryButton {
            objectName: "galleryPrevious"
            visible: gallery.count > 1
            anchors.left: parent.left
            anchors.leftMargin: 6
            anchors.verticalCenter: parent.verticalCenter
            iconName: "chevron_left"
            label: qsTr("Previous photo")
            onClicked: gallery.step(-1)
        }
        GalleryButton {
            objectName: "galleryNext"
            visible: gallery.count > 1
            anchors.right: parent.right
            anchors.rightMargin: 6
            anchors.verticalCenter: parent.verticalCenter
            iconName: "chevron_right"
            label: qsTr("Next photo")
            onClicked: gallery.step(1)
        }

        Column {
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 20
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(parent.width - 32, 720)
            spacing: 10
            Text {
                objectName: "galleryCaption"
                visible: gallery.caption.length > 0
                width: parent.width
                text: gallery.caption
                color: Theme.onPhoto
                font: Theme.bodyMedium
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                horizontalAlignment: Text.AlignHCenter
            }
            Rectangle {
                visible: gallery.count > 1
                anchors.horizontalCenter: parent.horizontalCenter
                width: counter.implicitWidth + 24
                height: counter.implicitHeight + 10
                radius: height / 2
                color: Theme.photoBadge
                Text {
                    id: counter
                    objectName: "galleryCounter"
                    anchors.centerIn: parent
                    text: (gallery.current + 1) + " / " + gallery.count
                    color: Theme.onPhoto
                    font: Theme.labelLarge
                }
            }
        }
    }
}
