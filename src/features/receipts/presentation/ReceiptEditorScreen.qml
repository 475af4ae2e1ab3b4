import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Ostrelo

// A new or an existing receipt: expense or income, description, supplier, gross amount with
// its VAT rate (and the VAT it holds), date, note and photos of the paper receipt. Nothing
// is stored before "Save"; leaving unsaved asks first. Ctrl+S saves, Escape goes back.
PageBody {
    id: root
    objectName: "receiptEditorScreen"
    maximumWidth: 860
    property var routeParams: Navigator.params
    focus: true

    ReceiptEditorViewModel {
        id: editorModel
        routeParams: root.routeParams
        onSaved: Navigator.open("receiptMonths")
    }

    function save() {
        if (editorModel.ready && !editorModel.busy)
            editorModel.save()
    }
    function leave() { Navigator.open("receiptMonths") }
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
            title: editorModel.isNew ? qsTr("New receipt") : qsTr("Edit receipt")
            showBack: true
            backTooltip: qsTr("Back")
            onBack: root.leave()
            AppButton {
                objectName: "saveReceipt"
                iconName: "check"
                text: qsTr("Save")
                enabled: editorModel.ready && !editorModel.busy
                busy: editorModel.saving
                onClicked: root.save()
            }
        }

        BusyIndicator {
            objectName: "receiptEditorLoading"
            visible: !editorModel.ready
            running: visible
            Layout.alignment: Qt.AlignHCenter
        }

        Flickable {
            id: flick
            objectName: "receiptEditorForm"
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

                    SegmentedControl {
                        objectName: "receiptKind"
                        Layout.fillWidth: true
                        options: [
                            { key: "expense", label: qsTr("Expense"), icon: "south_west" },
                            { key: "income", label: qsTr("Income"), icon: "north_east" }
                        ]
                        currentIndex: editorModel.kind
                        onActivated: index => editorModel.setKind(index)
                    }

                    AppTextField {
                        objectName: "receiptTitle"
                        Layout.fillWidth: true
                        label: qsTr("Description")
                        Component.onCompleted: text = editorModel.title
                        field.onTextEdited: editorModel.setTitle(text)
                    }
                    AppTextField {
                        objectName: "receiptSupplier"
                        Layout.fillWidth: true
                        label: qsTr("Supplier")
                        Component.onCompleted: text = editorModel.supplier
                        field.onTextEdited: editorModel.setSupplier(text)
                    }
                    RowLayout {
                        Layout.fillWidth: true
                        spacing: Theme.space12
                        AppTextField {
                            objectName: "receiptGross"
                            Layout.fillWidth: true
                            Layout.preferredWidth: 3
                            Layout.alignment: Qt.AlignBottom
                            label: qsTr("Gross amount")
                            inputMethodHints: Qt.ImhFormattedNumbersOnly
                            Component.onCompleted: text = editorModel.grossText
                            field.onTextEdited: editorModel.setGrossText(text)
                        }
                        ChoiceField {
                            objectName: "receiptVat"
                            Layout.fillWidth: true
                            Layout.preferredWidth: 2
                            Layout.alignment: Qt.AlignBottom
                            label: qsTr("VAT")
                            options: editorModel.vatOptions
                            currentIndex: editorModel.vatIndex
                            onChosen: index => editorModel.setVatIndex(index)
                        }
                    }
                    AppText {
                        objectName: "receiptVatPart"
                        Layout.fillWidth: true
                        text: editorModel.vatPartText
                        font: Theme.bodySmall
                        color: Theme.muted
                        wrapMode: Text.Wrap
                    }

                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: Theme.space8
                        EditorLabel { Layout.fillWidth: true; icon: "event"; text: qsTr("Date") }
                        AbstractButton {
                            id: dateButton
                            objectName: "receiptDate"
                            Layout.preferredWidth: 200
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
                                    objectName: "receiptDateText"
                                    Layout.fillWidth: true
                                    text: editorModel.dateText
                                    font: Theme.monoStrong
                                    color: Theme.onSurface
                                    elide: Text.ElideRight
                                }
                            }
                        }
                    }

                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: Theme.space8
                        EditorLabel { Layout.fillWidth: true; icon: "notes"; text: qsTr("Note") }
                        MultiLineField {
                            objectName: "receiptNote"
                            Layout.fillWidth: true
                            minimumLines: 1
                            maximumLines: 3
                            Component.onCompleted: text = editorModel.note
                            onEdited: text => editorModel.setNote(text)
                        }
                    }

                    EditorLabel {
                        Layout.fillWidth: true
                        Layout.topMargin: 4
                        icon: "photo_library"
                        text: qsTr("Photos (as many as you like)")
                    }
                    RowLayout {
                        visible: editorModel.picking
                        spacing: Theme.space8
                        BusyIndicator { implicitWidth: 24; implicitHeight: 24; running: parent.visible }
                        AppText {
                            text: qsTr("Processing photos …")
                            font: Theme.bodySmall
                            color: Theme.muted
                        }
                    }
                    PhotoGrid {
                        objectName: "receiptPhotos"
                        Layout.fillWidth: true
                        photos: editorModel.photos
                        tileSize: 92
                        removeAction: (photo, index) => editorModel.removePhoto(photo.id)
                        trailing: Component {
                            AbstractButton {
                                id: addTile
                                objectName: "addReceiptPhoto"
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
                                }
                            }
                        }
                    }

                    Text {
                        objectName: "receiptEditorMessage"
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
        MenuItem { objectName: "receiptPhotoFromCamera"; text: qsTr("Camera"); onTriggered: editorModel.addPhotos(0) }
        MenuItem { objectName: "receiptPhotoFromGallery"; text: qsTr("Gallery"); onTriggered: editorModel.addPhotos(1) }
    }

    DatePickerDialog {
        id: datePicker
        minimumDate: editorModel.firstDateIso
        maximumDate: editorModel.lastDateIso
        onPicked: isoDate => editorModel.setDateIso(isoDate)
    }
}
