import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Ostrelo

// A new or an existing calculation: its name, surfaces (as cards to edit or as a table), the
// total, a description and photos with measuring lines. Nothing is stored before "Save";
// leaving unsaved asks first. Ctrl+S saves, Escape goes back to the list.
PageBody {
    id: root
    objectName: "measureEditorScreen"
    maximumWidth: 960
    // The location's parameters while it is this screen's: leaving for another screen (a new
    // quote from this sheet, say) does not reopen the editor on the next location's.
    property var routeParams: Navigator.params
    // From here on only the Connections below change it (the assignment ends the binding and
    // keeps the value it was made with).
    Component.onCompleted: routeParams = routeParams
    Connections {
        target: Navigator
        function onPathChanged() {
            if (Navigator.path.startsWith("/measure"))
                root.routeParams = Navigator.params
        }
    }
    property bool tableView: false
    focus: true

    MeasureEditorViewModel {
        id: editorModel
        routeParams: root.routeParams
        onSaved: Navigator.open("measureMonths")
    }

    function save() {
        if (editorModel.ready && !editorModel.busy)
            editorModel.save()
    }
    function leave() { Navigator.open("measureMonths") }
    Shortcut {
        sequences: [StandardKey.Save]
        enabled: editorModel.ready
        onActivated: root.save()
    }
    Keys.onEscapePressed: root.leave()

    UnsavedChangesGuard {
        active: editorModel.dirty && !editorModel.saving
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.space16

        PageHeader {
            Layout.fillWidth: true
            title: editorModel.isNew ? qsTr("New calculation") : qsTr("Edit calculation")
            showBack: true
            backTooltip: qsTr("Back")
            onBack: root.leave()
            AppButton {
                objectName: "sheetViewToggle"
                kind: "outlined"
                iconName: root.tableView ? "view_agenda" : "table_rows"
                text: root.tableView ? qsTr("Show as cards") : qsTr("Show as table")
                enabled: editorModel.ready
                onClicked: root.tableView = !root.tableView
            }
            AppButton {
                // A new quote drafted from the stored sheet: one position per surface.
                objectName: "sheetCreateQuote"
                kind: "outlined"
                iconName: "request_quote"
                text: qsTr("Create quote")
                visible: editorModel.ready && !editorModel.isNew
                enabled: !editorModel.dirty && !editorModel.busy
                onClicked: Navigator.open("offerNew", {}, { fromSheet: editorModel.sheetId })
            }
            AppButton {
                objectName: "saveSheet"
                iconName: "check"
                text: qsTr("Save")
                enabled: editorModel.ready && !editorModel.busy
                busy: editorModel.saving
                onClicked: root.save()
            }
        }

        BusyIndicator {
            objectName: "sheetEditorLoading"
            visible: !editorModel.ready
            running: visible
            Layout.alignment: Qt.AlignHCenter
        }

        // The surfaces are the list's rows, made only while in view (a sheet may hold hundreds);
        // the name above them and the total, description and photos below scroll with them.
        Loader {
            id: form
            objectName: "sheetEditorForm"
            visible: editorModel.ready
            Layout.fillWidth: true
            Layout.fillHeight: true
            active: editorModel.ready
            sourceComponent: ListView {
                id: list
                clip: true
                spacing: Theme.space12
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ScrollBar {}
                model: root.tableView ? null : editorModel.items
                header: ColumnLayout {
                    width: ListView.view ? ListView.view.width : 0
                    spacing: Theme.space16

                    AppTextField {
                        objectName: "sheetName"
                        Layout.fillWidth: true
                        label: qsTr("Name of the calculation")
                        trailing: Icon { name: "location_on"; color: Theme.muted }
                        Component.onCompleted: text = editorModel.name
                        field.onTextEdited: editorModel.setName(text)
                    }

                    EditorLabel {
                        Layout.fillWidth: true
                        icon: "square_foot"
                        text: qsTr("Surfaces").toUpperCase()
                    }
                    MeasureItemsTable {
                        Layout.fillWidth: true
                        visible: root.tableView
                        model: root.tableView ? editorModel.items : null
                        dimensionLabels: editorModel.dimensionLabels
                    }

                    Item { Layout.preferredHeight: 0 }
                }
                delegate: MeasureItemEditor {
                    width: ListView.view.width
                    vm: editorModel
                    canRemove: editorModel.itemCount > 1
                }
                footer: ColumnLayout {
                    width: ListView.view ? ListView.view.width : 0
                    spacing: Theme.space16

                    AppButton {
                        objectName: "addSurface"
                        Layout.topMargin: Theme.space12
                        visible: !root.tableView
                        kind: "outlined"
                        iconName: "add"
                        text: qsTr("Add surface")
                        onClicked: editorModel.addItem()
                    }
                    Rectangle {
                        objectName: "sheetTotalBox"
                        Layout.fillWidth: true
                        implicitHeight: 56
                        radius: Theme.radiusCard
                        color: Theme.primaryContainer
                        RowLayout {
                            anchors.fill: parent
                            anchors.leftMargin: Theme.space16
                            anchors.rightMargin: Theme.space16
                            Text {
                                Layout.fillWidth: true
                                text: qsTr("Total")
                                font: Theme.titleSmall
                                color: Theme.onPrimaryContainer
                            }
                            Text {
                                objectName: "sheetTotal"
                                text: editorModel.totalText
                                font: Theme.titleMedium
                                color: Theme.onPrimaryContainer
                            }
                        }
                    }

                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 6
                        Text {
                            Layout.fillWidth: true
                            text: qsTr("Description of the work")
                            font: Theme.labelLarge
                            color: Theme.onSurface
                            elide: Text.ElideRight
                        }
                        MultiLineField {
                            objectName: "sheetDescription"
                            Layout.fillWidth: true
                            minimumLines: 2
                            maximumLines: 4
                            field.inputMethodHints: Qt.ImhNone
                            Component.onCompleted: text = editorModel.description
                            onEdited: text => editorModel.setDescription(text)
                        }
                    }

                    EditorLabel {
                        Layout.fillWidth: true
                        Layout.topMargin: 4
                        icon: "straighten"
                        text: qsTr("Measuring lines").toUpperCase()
                    }
                    Text {
                        Layout.fillWidth: true
                        text: qsTr("Tap two points on the photo, then write the measurement.")
                        font: Theme.bodyMedium
                        color: Theme.muted
                        wrapMode: Text.Wrap
                    }
                    Flow {
                        objectName: "sheetPhotos"
                        Layout.fillWidth: true
                        spacing: 8
                        Repeater {
                            model: editorModel.photos
                            delegate: Item {
                                id: tile
                                required property var modelData
                                objectName: "sheetPhoto_" + modelData.photoId
                                width: 92
                                height: 92
                                PhotoImage {
                                    anchors.fill: parent
                                    attachment: tile.modelData.attachment
                                    crop: true
                                    radius: Theme.radiusButton
                                    placeholder: Theme.surfaceHigh
                                }
                                AbstractButton {
                                    objectName: "sheetPhotoOpen_" + tile.modelData.photoId
                                    anchors.fill: parent
                                    focusPolicy: Qt.StrongFocus
                                    Accessible.name: qsTr("Measuring lines")
                                    onClicked: root.annotate(tile.modelData.photoId)
                                    Keys.onReturnPressed: clicked()
                                    Keys.onEnterPressed: clicked()
                                    background: FocusRing { shown: parent.activeFocus }
                                }
                                Rectangle {
                                    objectName: "sheetPhotoLines_" + tile.modelData.photoId
                                    visible: tile.modelData.lineCount > 0
                                    anchors.left: parent.left
                                    anchors.bottom: parent.bottom
                                    anchors.margins: 6
                                    width: Math.max(height, count.implicitWidth + 10)
                                    height: 20
                                    radius: height / 2
                                    color: Theme.primary
                                    Text {
                                        id: count
                                        anchors.centerIn: parent
                                        text: tile.modelData.lineCount
                                        font: Theme.labelSmall
                                        color: Theme.onPrimary
                                    }
                                }
                                AbstractButton {
                                    objectName: "sheetPhotoRemove_" + tile.modelData.photoId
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
                                    contentItem: Icon { name: "close"; size: 14; color: Theme.surface }
                                    onClicked: editorModel.removePhoto(tile.modelData.photoId)
                                }
                            }
                        }
                        AbstractButton {
                            id: addTile
                            objectName: "addSheetPhoto"
                            width: 92
                            height: 92
                            enabled: !editorModel.busy
                            focusPolicy: Qt.StrongFocus
                            hoverEnabled: true
                            Accessible.name: qsTr("Add photos")
                            ToolTip.text: qsTr("Add photos")
                            ToolTip.visible: hovered
                            onClicked: root.addPhotos(addTile)
                            Keys.onReturnPressed: clicked()
                            Keys.onEnterPressed: clicked()
                            background: Item {
                                DashedBox {
                                    anchors.fill: parent
                                    color: addTile.hovered ? Theme.surfaceHigh : Theme.surfaceLowest
                                    strokeColor: addTile.activeFocus ? Theme.primary : Theme.muted
                                    strokeWidth: addTile.activeFocus ? 2 : 1.2
                                }
                            }
                            contentItem: Item {
                                Icon {
                                    anchors.centerIn: parent
                                    name: "add_a_photo"
                                    size: 28
                                    color: Theme.primary
                                    opacity: addTile.enabled ? 1 : 0.4
                                }
                                BusyIndicator {
                                    anchors.centerIn: parent
                                    width: 28
                                    height: 28
                                    visible: editorModel.busy && !editorModel.saving
                                    running: visible
                                }
                            }
                        }
                    }

                    Text {
                        objectName: "sheetEditorMessage"
                        Layout.fillWidth: true
                        visible: editorModel.message.length > 0
                        text: editorModel.message
                        font: Theme.bodyMedium
                        color: Theme.error
                        wrapMode: Text.Wrap
                    }
                    Item { Layout.preferredHeight: Theme.space16 }
                }
            }
        }
    }

    function annotate(photoId) {
        annotator.openFor(editorModel.photo(photoId), editorModel.badgeText())
    }
    PhotoAnnotator {
        id: annotator
        onAccepted: photo => editorModel.updatePhoto(photo)
        onExportRequested: photo => editorModel.savePhotoWithLines(photo)
    }
    Connections {
        target: editorModel
        function onPhotoSaved(ok, message) { annotator.note = message }
    }

    function addPhotos(anchorItem) {
        if (editorModel.hasCamera)
            sourceMenu.popup(anchorItem, 0, anchorItem.height)
        else
            editorModel.addPhotos(1)
    }
    Menu {
        id: sourceMenu
        MenuItem { objectName: "sheetPhotoFromCamera"; text: qsTr("Camera"); onTriggered: editorModel.addPhotos(0) }
        MenuItem { objectName: "sheetPhotoFromGallery"; text: qsTr("Gallery"); onTriggered: editorModel.addPhotos(1) }
    }
}
