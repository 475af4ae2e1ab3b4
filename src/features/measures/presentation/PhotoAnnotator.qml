import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtQuick.Templates as T
import Ostrelo

// Measuring lines on one photo of a calculation, full screen. Two taps (or clicks, or the
// arrow keys and Space) mark a line, and a prompt asks for its measurement; an end or the
// whole line is dragged to move it; a chip or Delete removes one. The picture zooms (pinch,
// Ctrl+wheel, the buttons) and pans. Undo and redo (Ctrl+Z, Ctrl+Shift+Z) work within the
// dialog. "Save" hands the photo with its caption and lines to `accepted`; "Cancel", the close
// button and Escape discard everything. Lines are kept as fractions of the picture, so they
// stay on their spot at every zoom and window size.
T.Popup {
    id: dialog
    objectName: "photoAnnotator"
    property string badgeText: ""
    property real zoom: 1
    // A line under the status after saving the drawn photo as a file.
    property string note: ""
    signal accepted(var photo)
    // "Save the photo with its lines": the photo as drawn so far (a MeasurePhoto).
    signal exportRequested(var photo)

    function openFor(photo, badge) {
        annotator.photo = photo
        badgeText = badge
        zoom = 1
        note = ""
        captionField.text = annotator.caption
        open()
        area.forceActiveFocus()
    }
    function finish(save) {
        if (save)
            dialog.accepted(annotator.result())
        prompt.close()
        close()
    }
    function askMeasurement() {
        prompt.openPrompt()
    }
    function setZoom(z, cx, cy) {
        const next = Math.max(1, Math.min(6, z))
        if (next === zoom)
            return
        // Keep the point under (cx, cy) of the view where it is.
        const fx = (flick.contentX + cx) / flick.contentWidth
        const fy = (flick.contentY + cy) / flick.contentHeight
        zoom = next
        flick.contentX = Math.max(0, fx * flick.contentWidth - cx)
        flick.contentY = Math.max(0, fy * flick.contentHeight - cy)
        flick.returnToBounds()
    }

    MeasureAnnotatorModel { id: annotator }

    parent: T.Overlay.overlay
    x: 0
    y: 0
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    modal: true
    focus: true
    closePolicy: T.Popup.NoAutoClose
    padding: 0

    background: Rectangle { color: Theme.surface }
    T.Overlay.modal: Rectangle { color: Theme.scrim }

    Shortcut {
        sequences: [StandardKey.Undo]
        enabled: dialog.opened && !prompt.opened && !captionField.field.activeFocus
        onActivated: annotator.undo()
    }
    Shortcut {
        sequences: [StandardKey.Redo, "Ctrl+Shift+Z"]
        enabled: dialog.opened && !prompt.opened && !captionField.field.activeFocus
        onActivated: annotator.redo()
    }

    contentItem: ColumnLayout {
        spacing: Theme.space12

        // Header: title, status and close.
        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: Theme.space16
            Layout.rightMargin: Theme.space8
            Layout.topMargin: Theme.space8
            spacing: Theme.space8
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                Text {
                    Layout.fillWidth: true
                    text: qsTr("Measuring lines")
                    font: Theme.titleLarge
                    color: Theme.onSurface
                    elide: Text.ElideRight
                }
                Text {
                    objectName: "annotatorStatus"
                    Layout.fillWidth: true
                    text: annotator.pending ? qsTr("Tap the second point") : qsTr("Tap the first point")
                    font: Theme.bodyMedium
                    color: annotator.pending ? Theme.primary : Theme.muted
                    elide: Text.ElideRight
                }
                Text {
                    objectName: "annotatorNote"
                    Layout.fillWidth: true
                    visible: dialog.note.length > 0
                    text: dialog.note
                    font: Theme.bodySmall
                    color: Theme.muted
                    elide: Text.ElideMiddle
                }
            }
            SquareIconButton {
                objectName: "annotatorClose"
                size: 40
                iconName: "close"
                tooltip: qsTr("Cancel")
                onClicked: dialog.finish(false)
            }
        }

        // Undo, redo, save as a file and zoom: a row of their own, so the title keeps its room
        // on a phone.
        Flow {
            Layout.fillWidth: true
            Layout.leftMargin: Theme.space16
            Layout.rightMargin: Theme.space16
            spacing: Theme.space8
            SquareIconButton {
                objectName: "annotatorUndo"
                size: 40
                iconName: "undo"
                tooltip: qsTr("Undo")
                enabled: annotator.canUndo
                onClicked: annotator.undo()
            }
            SquareIconButton {
                objectName: "annotatorRedo"
                size: 40
                iconName: "redo"
                tooltip: qsTr("Redo")
                enabled: annotator.canRedo
                onClicked: annotator.redo()
            }
            SquareIconButton {
                objectName: "annotatorExport"
                size: 40
                iconName: "download"
                tooltip: qsTr("Save the photo with its lines")
                onClicked: dialog.exportRequested(annotator.result())
            }
            SquareIconButton {
                objectName: "annotatorZoomOut"
                size: 40
                iconName: "zoom_out"
                tooltip: qsTr("Zoom out")
                enabled: dialog.zoom > 1
                onClicked: dialog.setZoom(dialog.zoom / 1.5, flick.width / 2, flick.height / 2)
            }
            SquareIconButton {
                objectName: "annotatorZoomIn"
                size: 40
                iconName: "zoom_in"
                tooltip: qsTr("Zoom in")
                enabled: dialog.zoom < 6
                onClicked: dialog.setZoom(dialog.zoom * 1.5, flick.width / 2, flick.height / 2)
            }
        }

        // The picture, fitted at zoom 1, larger and panned beyond.
        Item {
            id: pictureArea
            objectName: "annotatorPicture"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.leftMargin: Theme.space16
            Layout.rightMargin: Theme.space16
            clip: true

            // Only to learn the picture's proportions (its fitted size at this area's size).
            PhotoImage {
                id: probe
                anchors.fill: parent
                opacity: 0
                crop: false
                attachment: dialog.opened ? annotator.attachment : undefined
            }
            readonly property real aspect: probe.ready && probe.paintedHeight > 0
                                           ? probe.paintedWidth / probe.paintedHeight : 0
            readonly property real fitWidth: aspect <= 0 ? 0
                : Math.min(width, height * aspect)
            readonly property real fitHeight: aspect <= 0 ? 0 : fitWidth / aspect

            BusyIndicator {
                objectName: "annotatorLoading"
                anchors.centerIn: parent
                visible: pictureArea.aspect <= 0 && !probe.broken
                running: visible
            }
            Icon {
                anchors.centerIn: parent
                visible: probe.broken
                name: "broken_image"
                size: 48
                color: Theme.muted
            }

            Flickable {
                id: flick
                anchors.fill: parent
                visible: pictureArea.aspect > 0
                contentWidth: pictureArea.fitWidth * dialog.zoom
                contentHeight: pictureArea.fitHeight * dialog.zoom
                leftMargin: Math.max(0, (width - contentWidth) / 2)
                topMargin: Math.max(0, (height - contentHeight) / 2)
                boundsBehavior: Flickable.StopAtBounds
                interactive: dialog.zoom > 1
                ScrollBar.vertical: ScrollBar { visible: dialog.zoom > 1 }
                ScrollBar.horizontal: ScrollBar { visible: dialog.zoom > 1 }

                PinchHandler {
                    target: null
                    property real startZoom: 1
                    onActiveChanged: if (active) startZoom = dialog.zoom
                    onActiveScaleChanged: dialog.setZoom(startZoom * activeScale,
                                                         centroid.position.x - flick.contentX,
                                                         centroid.position.y - flick.contentY)
                }
                WheelHandler {
                    acceptedModifiers: Qt.ControlModifier
                    onWheel: event => dialog.setZoom(dialog.zoom * (event.angleDelta.y > 0 ? 1.25 : 0.8),
                                                     point.position.x - flick.contentX,
                                                     point.position.y - flick.contentY)
                }

                Item {
                    id: box
                    objectName: "annotatorBox"
                    width: flick.contentWidth
                    height: flick.contentHeight

                    PhotoImage {
                        anchors.fill: parent
                        attachment: dialog.opened ? annotator.attachment : undefined
                        crop: false
                        radius: Theme.radiusButton
                    }

                    Canvas {
                        id: layer
                        objectName: "annotatorLines"
                        anchors.fill: parent
                        readonly property var lines: annotator.lines
                        onLinesChanged: requestPaint()
                        onWidthChanged: requestPaint()
                        onHeightChanged: requestPaint()
                        Connections {
                            target: annotator
                            function onPendingChanged() { layer.requestPaint() }
                            function onSelectedIdChanged() { layer.requestPaint() }
                            function onCursorChanged() { layer.requestPaint() }
                        }
                        Connections {
                            target: area
                            function onActiveFocusChanged() { layer.requestPaint() }
                        }
                        onPaint: {
                            const ctx = getContext("2d")
                            ctx.reset()
                            const w = width, h = height
                            ctx.lineCap = "round"
                            for (const l of lines) {
                                const chosen = l.lineId === annotator.selectedId
                                ctx.strokeStyle = Theme.primary
                                ctx.fillStyle = Theme.primary
                                ctx.lineWidth = chosen ? 5 : 3
                                ctx.beginPath()
                                ctx.moveTo(l.x1 * w, l.y1 * h)
                                ctx.lineTo(l.x2 * w, l.y2 * h)
                                ctx.stroke()
                                for (const p of [[l.x1, l.y1], [l.x2, l.y2]]) {
                                    ctx.beginPath()
                                    ctx.arc(p[0] * w, p[1] * h, chosen ? 7 : 5, 0, 2 * Math.PI)
                                    ctx.fill()
                                }
                            }
                            ctx.font = "600 " + Theme.labelMedium.pixelSize + "px 'JetBrains Mono'"
                            ctx.textAlign = "center"
                            ctx.textBaseline = "middle"
                            for (const l of lines) {
                                if (l.label.trim().length === 0)
                                    continue
                                const mx = (l.x1 + l.x2) / 2 * w, my = (l.y1 + l.y2) / 2 * h
                                const tw = ctx.measureText(l.label).width + 14
                                const th = Theme.labelMedium.pixelSize * 1.3 + 8
                                ctx.fillStyle = Theme.annotationLabel
                                ctx.beginPath()
                                ctx.roundedRect(mx - tw / 2, my - th / 2, tw, th, 6, 6)
                                ctx.fill()
                                ctx.fillStyle = Theme.onPhoto
                                ctx.fillText(l.label, mx, my)
                            }
                            if (annotator.pending) {
                                ctx.fillStyle = Theme.primary
                                ctx.beginPath()
                                ctx.arc(annotator.pendingX * w, annotator.pendingY * h, 6, 0, 2 * Math.PI)
                                ctx.fill()
                            }
                            if (area.activeFocus && annotator.selectedId.length === 0) {
                                const cx = annotator.cursorX * w, cy = annotator.cursorY * h
                                ctx.strokeStyle = Theme.primary
                                ctx.lineWidth = 2
                                ctx.beginPath()
                                ctx.moveTo(cx - 12, cy); ctx.lineTo(cx + 12, cy)
                                ctx.moveTo(cx, cy - 12); ctx.lineTo(cx, cy + 12)
                                ctx.stroke()
                            }
                        }
                    }

                    MouseArea {
                        id: area
                        objectName: "annotatorInput"
                        anchors.fill: parent
                        focus: true
                        activeFocusOnTab: true
                        Accessible.name: qsTr("Measuring lines")
                        property var grabbed: ({})
                        property point pressAt
                        property point lastAt
                        property bool moved: false
                        function fx(x) { return x / width }
                        function fy(y) { return y / height }
                        onPressed: mouse => {
                            forceActiveFocus()
                            pressAt = Qt.point(mouse.x, mouse.y)
                            lastAt = pressAt
                            moved = false
                            grabbed = annotator.hitTest(fx(mouse.x), fy(mouse.y), 14 / width, 14 / height)
                            preventStealing = grabbed.lineId !== undefined
                            if (grabbed.lineId !== undefined) {
                                annotator.selectedId = grabbed.lineId
                                annotator.beginMove()
                            }
                        }
                        onPositionChanged: mouse => {
                            if (Math.abs(mouse.x - pressAt.x) + Math.abs(mouse.y - pressAt.y) > 6)
                                moved = true
                            if (grabbed.lineId === undefined || !moved)
                                return
                            if (grabbed.end === 0)
                                annotator.moveBy(grabbed.lineId, fx(mouse.x - lastAt.x), fy(mouse.y - lastAt.y))
                            else
                                annotator.moveEnd(grabbed.lineId, grabbed.end, fx(mouse.x), fy(mouse.y))
                            lastAt = Qt.point(mouse.x, mouse.y)
                        }
                        onReleased: mouse => {
                            const hadLine = grabbed.lineId !== undefined
                            grabbed = ({})
                            if (moved)
                                return
                            // A tap on a line only chooses it; elsewhere it marks a point.
                            if (hadLine && !annotator.pending)
                                return
                            annotator.selectedId = ""
                            if (annotator.tap(fx(mouse.x), fy(mouse.y)))
                                dialog.askMeasurement()
                        }
                        Keys.onPressed: event => {
                            const step = (event.modifiers & Qt.ShiftModifier) ? 0.05 : 0.01
                            switch (event.key) {
                            case Qt.Key_Left: annotator.nudge(-step, 0); break
                            case Qt.Key_Right: annotator.nudge(step, 0); break
                            case Qt.Key_Up: annotator.nudge(0, -step); break
                            case Qt.Key_Down: annotator.nudge(0, step); break
                            case Qt.Key_Space:
                            case Qt.Key_Return:
                            case Qt.Key_Enter:
                                if (annotator.selectedId.length > 0)
                                    annotator.selectedId = ""
                                else if (annotator.place())
                                    dialog.askMeasurement()
                                break
                            case Qt.Key_Tab:
                                annotator.selectNext()
                                if (annotator.selectedId.length === 0) {
                                    event.accepted = false
                                    return
                                }
                                break
                            case Qt.Key_Delete:
                            case Qt.Key_Backspace:
                                annotator.removeLine(annotator.selectedId)
                                break
                            case Qt.Key_Escape:
                                if (annotator.pending)
                                    annotator.cancelPoint()
                                else if (annotator.selectedId.length > 0)
                                    annotator.selectedId = ""
                                else
                                    dialog.finish(false)
                                break
                            case Qt.Key_Plus:
                            case Qt.Key_Equal:
                                dialog.setZoom(dialog.zoom * 1.5, flick.width / 2, flick.height / 2)
                                break
                            case Qt.Key_Minus:
                                dialog.setZoom(dialog.zoom / 1.5, flick.width / 2, flick.height / 2)
                                break
                            default:
                                event.accepted = false
                                return
                            }
                            event.accepted = true
                        }
                    }

                    Rectangle {
                        objectName: "annotatorBadge"
                        visible: dialog.badgeText.length > 0
                        anchors.top: parent.top
                        anchors.right: parent.right
                        anchors.margins: Theme.space8
                        width: badgeLabel.implicitWidth + 16
                        height: badgeLabel.implicitHeight + 8
                        radius: Theme.radiusField
                        color: Theme.annotationBadge
                        Text {
                            id: badgeLabel
                            anchors.centerIn: parent
                            text: dialog.badgeText
                            font.family: Theme.monoStrong.family
                            font.weight: Theme.monoStrong.weight
                            font.pixelSize: 13
                            color: Theme.onPhoto
                        }
                    }
                }
            }
        }

        AnnotationChips {
            Layout.fillWidth: true
            Layout.leftMargin: Theme.space16
            Layout.rightMargin: Theme.space16
            annotation: annotator
            onEditLabel: (lineId, label) => prompt.openEdit(lineId, label)
        }

        AppTextField {
            id: captionField
            objectName: "annotatorCaption"
            Layout.fillWidth: true
            Layout.leftMargin: Theme.space16
            Layout.rightMargin: Theme.space16
            label: qsTr("Caption")
            inputMethodHints: Qt.ImhNone
            field.onTextEdited: annotator.caption = text
            Connections {
                target: annotator
                function onCaptionChanged() {
                    if (captionField.text !== annotator.caption)
                        captionField.text = annotator.caption
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: Theme.space16
            Layout.rightMargin: Theme.space16
            Layout.bottomMargin: Theme.space16
            spacing: Theme.space12
            AppButton {
                objectName: "annotatorCancel"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                kind: "outlined"
                text: qsTr("Cancel")
                onClicked: dialog.finish(false)
            }
            AppButton {
                objectName: "annotatorSave"
                Layout.fillWidth: true
                Layout.preferredWidth: 2
                iconName: "check"
                text: qsTr("Save")
                onClicked: dialog.finish(true)
            }
        }
    }

    MeasurementPrompt {
        id: prompt
        annotation: annotator
        onDone: area.forceActiveFocus()
    }
}
