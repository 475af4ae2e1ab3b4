import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtQuick.Window
import Ostrelo

// The scrolling form of the entry editor (see EntryEditorScreen), made once the draft is
// known: every field starts from the draft and reports each change to the view model.
Flickable {
    id: flick
    objectName: "entryEditorForm"
    required property var viewModel
    readonly property var vm: viewModel
    readonly property bool compact: Window.width < Theme.compactBelow
    signal saveClicked()

    contentHeight: content.implicitHeight + Theme.space24
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

    // Keeps the focused field in view while the keyboard walks the form.
    function reveal(item) {
        let inside = item
        while (inside && inside !== content)
            inside = inside.parent
        if (!inside)
            return // not a field of this form (e.g. in a dialog)
        const top = item.mapToItem(content, 0, 0).y - 16
        const bottom = top + item.height + 32
        if (top < contentY)
            contentY = Math.max(0, top)
        else if (bottom > contentY + height)
            contentY = Math.min(Math.max(0, contentHeight - height), bottom - height)
    }
    Connections {
        target: flick.Window.window
        function onActiveFocusItemChanged() { flick.reveal(flick.Window.activeFocusItem) }
    }

    ColumnLayout {
        id: content
        width: flick.width
        spacing: Theme.space16

        // Site and day.
        AppCard {
            Layout.fillWidth: true
            Layout.topMargin: 2
            implicitHeight: siteAndDay.implicitHeight + 2 * padding
            GridLayout {
                id: siteAndDay
                width: parent.width
                columns: flick.compact ? 1 : 2
                columnSpacing: Theme.space16
                rowSpacing: Theme.space16
                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 3
                    Layout.alignment: Qt.AlignTop
                    spacing: 8
                    EditorLabel { Layout.fillWidth: true; icon: "place"; text: qsTr("Site") }
                    AppTextField {
                        id: siteField
                        objectName: "siteName"
                        visible: vm.canManage
                        Layout.fillWidth: true
                        placeholder: qsTr("e.g. Site Musterstraße 12, Vienna")
                        inputMethodHints: Qt.ImhNone
                        Component.onCompleted: text = vm.siteName
                        Connections {
                            target: siteField.field
                            function onTextEdited() { vm.setSiteName(siteField.text) }
                        }
                    }
                    Rectangle {
                        objectName: "siteNameReadOnly"
                        visible: !vm.canManage
                        Layout.fillWidth: true
                        implicitHeight: 48
                        radius: Theme.radiusField
                        color: Theme.surfaceHigh
                        RowLayout {
                            anchors.fill: parent
                            anchors.leftMargin: 14
                            anchors.rightMargin: 14
                            spacing: 8
                            Icon { name: "lock"; size: 18; color: Theme.muted }
                            Text {
                                objectName: "siteNameText"
                                Layout.fillWidth: true
                                text: vm.siteName
                                font: Theme.bodyLarge
                                color: Theme.onSurface
                                elide: Text.ElideRight
                            }
                        }
                    }
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 2
                    Layout.alignment: Qt.AlignTop
                    spacing: 8
                    EditorLabel { Layout.fillWidth: true; icon: "event"; text: qsTr("Date") }
                    AbstractButton {
                        id: dateButton
                        objectName: "entryDate"
                        Layout.fillWidth: true
                        implicitHeight: 48
                        focusPolicy: Qt.StrongFocus
                        hoverEnabled: true
                        Accessible.name: qsTr("Date") + " " + vm.dateText
                        onClicked: datePicker.openAt(vm.dateIso)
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
                                objectName: "entryDateText"
                                text: vm.dateText
                                font: Theme.monoStrong
                                color: Theme.onSurface
                            }
                            Text {
                                objectName: "entryWeekday"
                                Layout.fillWidth: true
                                text: vm.weekdayText
                                font: Theme.bodyMedium
                                color: Theme.muted
                                elide: Text.ElideRight
                            }
                        }
                    }
                }
            }
        }

        // People.
        EditorLabel {
            Layout.fillWidth: true
            Layout.topMargin: 4
            icon: "groups"
            text: qsTr("People & working hours")
        }
        Repeater {
            id: people
            model: vm.shifts
            delegate: PersonCard {
                Layout.fillWidth: true
                canManage: vm.canManage
                canRemove: vm.shiftCount > 1
                compact: flick.compact
                onWorkerEdited: name => vm.setWorkerName(shiftId, name)
                onRemoveClicked: vm.removeShift(shiftId)
                onPickStart: timePicker.openFor(shiftId, "start", startMinutes)
                onPickEnd: timePicker.openFor(shiftId, "end", endMinutes)
                onBreakEdited: text => vm.setBreakText(shiftId, text)
                onNoteEdited: text => vm.setNote(shiftId, text)
            }
        }
        AppButton {
            objectName: "addPerson"
            permission: "manageTeam"
            visible: vm.canManage
            kind: "outlined"
            iconName: "person_add"
            text: qsTr("Add person")
            onClicked: {
                const id = vm.addShift()
                // The new card is the last one: its name field takes the focus.
                Qt.callLater(() => {
                    const card = people.itemAt(people.count - 1)
                    if (card && card.shiftId === id)
                        card.focusName()
                })
            }
        }

        // Total.
        Rectangle {
            objectName: "totalBar"
            Layout.fillWidth: true
            implicitHeight: 52
            radius: Theme.radiusField
            color: Theme.primaryContainer
            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 16
                anchors.rightMargin: 16
                Icon { name: "timer"; size: 18; color: Theme.onPrimaryContainer }
                Text {
                    Layout.fillWidth: true
                    text: qsTr("Total (people)")
                    font: Theme.titleSmall
                    color: Theme.onPrimaryContainer
                    elide: Text.ElideRight
                }
                Text {
                    objectName: "totalText"
                    text: vm.totalText
                    font: Theme.monoStrong
                    color: Theme.onPrimaryContainer
                }
            }
        }

        // Description and custom columns.
        AppCard {
            Layout.fillWidth: true
            implicitHeight: details.implicitHeight + 2 * padding
            ColumnLayout {
                id: details
                width: parent.width
                spacing: 14
                EditorLabel { Layout.fillWidth: true; icon: "notes"; text: qsTr("Description of the work") }
                MultiLineField {
                    objectName: "entryDescription"
                    Layout.fillWidth: true
                    minimumLines: 3
                    maximumLines: 6
                    placeholder: qsTr("What was done on this day?")
                    Component.onCompleted: text = vm.description
                    onEdited: text => vm.setDescription(text)
                }
                Repeater {
                    model: vm.customFields
                    delegate: AppTextField {
                        id: customField
                        required property string columnId
                        required property string columnLabel
                        required property bool isNumber
                        required property string value
                        objectName: "customField_" + columnLabel
                        Layout.fillWidth: true
                        label: columnLabel
                        inputMethodHints: isNumber ? Qt.ImhFormattedNumbersOnly : Qt.ImhNone
                        Component.onCompleted: text = value
                        Connections {
                            target: customField.field
                            function onTextEdited() { vm.setCustomValue(customField.columnId, customField.text) }
                        }
                    }
                }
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
            objectName: "entryPhotos"
            Layout.fillWidth: true
            photos: vm.photos
            tileSize: 92
            removeAction: (photo, index) => vm.removePhoto(photo.id)
            trailing: Component {
                AbstractButton {
                    id: addTile
                    objectName: "addPhoto"
                    enabled: !vm.busy
                    focusPolicy: Qt.StrongFocus
                    hoverEnabled: true
                    Accessible.name: qsTr("Add photos")
                    ToolTip.text: qsTr("Add photos")
                    ToolTip.visible: hovered
                    onClicked: flick.addPhotos(addTile)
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
                            visible: vm.busy && !vm.saving
                            running: visible
                        }
                    }
                }
            }
        }

        // Message and save.
        Text {
            objectName: "editorMessage"
            Layout.fillWidth: true
            visible: vm.message.length > 0
            text: vm.message
            font: Theme.bodyMedium
            color: Theme.error
            wrapMode: Text.Wrap
        }
        AppButton {
            objectName: "saveEntry"
            Layout.fillWidth: true
            Layout.topMargin: 4
            implicitHeight: 52
            iconName: "check"
            text: qsTr("Save")
            busy: vm.saving
            enabled: !vm.busy
            onClicked: flick.saveClicked()
        }
    }

    // Camera or gallery where there is a camera; the gallery at once elsewhere.
    function addPhotos(anchorItem) {
        if (vm.hasCamera)
            sourceMenu.popup(anchorItem, 0, anchorItem.height)
        else
            vm.addPhotos(1)
    }
    Menu {
        id: sourceMenu
        MenuItem { objectName: "photoFromCamera"; text: qsTr("Camera"); onTriggered: vm.addPhotos(0) }
        MenuItem { objectName: "photoFromGallery"; text: qsTr("Gallery"); onTriggered: vm.addPhotos(1) }
    }

    DatePickerDialog {
        id: datePicker
        title: qsTr("Date")
        minimumDate: vm.firstDateIso
        maximumDate: vm.lastDateIso
        onPicked: isoDate => vm.setDateIso(isoDate)
    }
    TimePickerDialog {
        id: timePicker
        property string shiftId
        property string which
        function openFor(id, end, minutes) {
            shiftId = id
            which = end
            title = end === "start" ? qsTr("From") : qsTr("To")
            openAt(minutes)
        }
        onPicked: minutes => which === "start"
                  ? vm.setStart(shiftId, Math.floor(minutes / 60), minutes % 60)
                  : vm.setEnd(shiftId, Math.floor(minutes / 60), minutes % 60)
    }
}
