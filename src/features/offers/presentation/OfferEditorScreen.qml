import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import QtQuick.Layouts
import Ostrelo

// A new or an existing quote: date, customer, title, positions with their total, and photos.
// Nothing is stored before "Save"; leaving unsaved asks first. Ctrl+S saves, Escape goes back
// to the list.
PageBody {
    id: root
    objectName: "offerEditorScreen"
    maximumWidth: 960
    property var routeParams: Navigator.params
    focus: true

    OfferEditorViewModel {
        id: editorModel
        routeParams: root.routeParams
        onSaved: Navigator.open("offerMonths")
    }

    function save() {
        if (editorModel.ready && !editorModel.busy)
            editorModel.save()
    }
    function leave() { Navigator.open("offerMonths") }
    Shortcut {
        sequences: [StandardKey.Save]
        enabled: editorModel.ready
        onActivated: root.save()
    }
    Keys.onEscapePressed: root.leave()

    UnsavedChangesGuard {
        active: editorModel.dirty && !editorModel.saving
    }

    // A new quote may start from what a part of another section drafts (the route's "draft"
    // slot, e.g. a measure sheet's surfaces for `fromSheet`); taken once, when both are ready,
    // and never in the middle of a change of the form (it replaces the position cards).
    property bool draftTaken: false
    function takeDraft() {
        if (draftTaken || !editorModel.ready || !draftPart.item || !draftPart.item.done)
            return
        draftTaken = true
        editorModel.takeDraft(draftPart.item.apply(editorModel.draftBase()))
    }
    Loader {
        id: draftPart
        readonly property string fromSheet: root.routeParams.fromSheet || ""
        active: editorModel.isNew && fromSheet.length > 0 && Navigator.part("draft").toString().length > 0
        source: active ? Navigator.part("draft") : ""
        onLoaded: item.sheetId = fromSheet
    }
    Connections {
        target: draftPart.item
        ignoreUnknownSignals: true
        function onDoneChanged() { Qt.callLater(root.takeDraft) }
    }
    Connections {
        target: editorModel
        function onChanged() { Qt.callLater(root.takeDraft) }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.space16

        PageHeader {
            Layout.fillWidth: true
            title: editorModel.isNew ? qsTr("New quote") : qsTr("Edit quote")
            showBack: true
            backTooltip: qsTr("Back")
            onBack: root.leave()
            AppButton {
                objectName: "saveOffer"
                iconName: "check"
                text: qsTr("Save")
                enabled: editorModel.ready && !editorModel.busy
                busy: editorModel.saving
                onClicked: root.save()
            }
        }

        BusyIndicator {
            objectName: "offerEditorLoading"
            visible: !editorModel.ready
            running: visible
            Layout.alignment: Qt.AlignHCenter
        }

        Flickable {
            id: flick
            objectName: "offerEditorForm"
            visible: editorModel.ready
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentHeight: form.height + Theme.space24
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}

            Loader {
                id: form
                width: flick.width
                active: editorModel.ready
                height: item ? item.implicitHeight : 0
                sourceComponent: ColumnLayout {
                    spacing: Theme.space16

                    // Date.
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 8
                        EditorLabel { Layout.fillWidth: true; icon: "event"; text: qsTr("Date") }
                        RowLayout {
                            Layout.fillWidth: true
                            spacing: Theme.space12
                            AbstractButton {
                                id: dateButton
                                objectName: "offerDate"
                                Layout.preferredWidth: 180
                                implicitHeight: 48
                                focusPolicy: Qt.StrongFocus
                                hoverEnabled: true
                                Accessible.name: qsTr("Date") + " " + editorModel.dateText
                                onClicked: datePicker.openAt(editorModel.dateIso)
                                Keys.onReturnPressed: clicked()
                                Keys.onEnterPressed: clicked()
                                background: Rectangle {
                                    radius: Theme.radiusField
                                    color: dateButton.down || dateButton.hovered ? Theme.surfaceHigh : Theme.surfaceLowest
                                    border.width: dateButton.activeFocus ? 2 : 1
                                    border.color: dateButton.activeFocus ? Theme.primary : Theme.outline
                                }
                                contentItem: RowLayout {
                                    spacing: 10
                                    Icon { Layout.leftMargin: 12; name: "calendar_today"; size: 18; color: Theme.primary }
                                    Text {
                                        objectName: "offerDateText"
                                        Layout.fillWidth: true
                                        text: editorModel.dateText
                                        font: Theme.monoStrong
                                        color: Theme.onSurface
                                        elide: Text.ElideRight
                                    }
                                }
                            }
                            Text {
                                objectName: "offerWeekday"
                                Layout.fillWidth: true
                                text: editorModel.weekdayText
                                font: Theme.bodyMedium
                                color: Theme.muted
                                elide: Text.ElideRight
                            }
                        }
                    }

                    CustomerPicker {
                        objectName: "offerCustomer"
                        Layout.fillWidth: true
                        customerId: editorModel.customerId
                        onPicked: customer => editorModel.chooseCustomer(customer)
                    }

                    AppTextField {
                        objectName: "offerTitle"
                        Layout.fillWidth: true
                        label: qsTr("Client / property")
                        Component.onCompleted: text = editorModel.title
                        field.onTextEdited: editorModel.setTitle(text)
                    }

                    EditorLabel {
                        Layout.fillWidth: true
                        Layout.topMargin: 4
                        icon: "format_list_numbered"
                        text: qsTr("Positions")
                    }
                    Repeater {
                        model: editorModel.positions
                        delegate: QuotePositionEditor {
                            Layout.fillWidth: true
                            vm: editorModel
                            canRemove: editorModel.positionCount > 1
                        }
                    }
                    AppButton {
                        objectName: "addQuotePosition"
                        kind: "outlined"
                        iconName: "add"
                        text: qsTr("Another position")
                        onClicked: editorModel.addPosition()
                    }
                    RowLayout {
                        Layout.fillWidth: true
                        spacing: Theme.space12
                        Item { Layout.fillWidth: true }
                        Text {
                            text: qsTr("Total")
                            font: Theme.titleSmall
                            color: Theme.muted
                        }
                        Text {
                            objectName: "offerEditorTotal"
                            text: editorModel.totalText
                            font: Theme.titleMedium
                            color: Theme.onSurface
                        }
                    }

                    // Photos.
                    EditorLabel {
                        Layout.fillWidth: true
                        Layout.topMargin: 4
                        icon: "photo_library"
                        text: qsTr("Photos (as many as you like)")
                    }
                    PhotoGrid {
                        objectName: "offerEditorPhotos"
                        Layout.fillWidth: true
                        photos: editorModel.photos
                        tileSize: 92
                        removeAction: (photo, index) => editorModel.removePhoto(photo.id)
                        trailing: Component {
                            AbstractButton {
                                id: addTile
                                objectName: "addOfferPhoto"
                                enabled: !editorModel.saving && !editorModel.busy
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
                    }

                    Text {
                        objectName: "offerEditorMessage"
                        Layout.fillWidth: true
                        visible: editorModel.message.length > 0
                        text: editorModel.message
                        font: Theme.bodyMedium
                        color: Theme.error
                        wrapMode: Text.Wrap
                    }
                }
            }
        }
    }

    // Camera or gallery where there is a camera; the gallery at once elsewhere.
    function addPhotos(anchorItem) {
        if (editorModel.hasCamera)
            sourceMenu.popup(anchorItem, 0, anchorItem.height)
        else
            editorModel.addPhotos(1)
    }
    Menu {
        id: sourceMenu
        MenuItem { objectName: "offerPhotoFromCamera"; text: qsTr("Camera"); onTriggered: editorModel.addPhotos(0) }
        MenuItem { objectName: "offerPhotoFromGallery"; text: qsTr("Gallery"); onTriggered: editorModel.addPhotos(1) }
    }

    DatePickerDialog {
        id: datePicker
        minimumDate: editorModel.firstDateIso
        maximumDate: editorModel.lastDateIso
        onPicked: isoDate => editorModel.setDateIso(isoDate)
    }
}
