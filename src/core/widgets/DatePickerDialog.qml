import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import QtQuick.Layouts
import Ostrelo

// Chooses one day between `first` and `last` (ISO texts). Keys: arrows move the day (a week
// up and down), Page Up / Page Down a month, Enter takes it, Escape cancels.
Popup {
    id: dialog
    objectName: "datePicker"
    property string title: qsTr("Select date")
    signal picked(string date)

    function openAt(selected, first, last) {
        picker.first = first
        picker.last = last
        picker.selected = selected
        open()
    }
    function accept() {
        dialog.picked(picker.selected)
        dialog.close()
    }

    parent: T.Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(parent ? parent.width - 24 : 360, 360)
    modal: true
    focus: true
    padding: 20
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    onOpened: days.forceActiveFocus()

    DatePickerModel { id: picker }

    background: Rectangle {
        radius: Theme.radiusSheet
        color: Theme.surfaceLowest
        border.width: 1
        border.color: Theme.outline
    }
    T.Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, 0.45) }

    contentItem: ColumnLayout {
        spacing: 12
        Text {
            text: dialog.title
            font: Theme.labelMedium
            color: Theme.muted
        }
        Text {
            objectName: "datePickerSelected"
            text: picker.selectedLabel
            font: Theme.titleLarge
            color: Theme.onSurface
            Layout.fillWidth: true
            elide: Text.ElideRight
        }
        RowLayout {
            Layout.fillWidth: true
            ToolButton {
                objectName: "datePickerPrevious"
                enabled: picker.canShowPrevious
                focusPolicy: Qt.NoFocus
                ToolTip.text: qsTr("Previous month")
                ToolTip.visible: hovered
                contentItem: Icon { name: "chevron_left"; opacity: parent.enabled ? 1 : 0.35 }
                onClicked: picker.showPrevious()
            }
            Text {
                objectName: "datePickerMonth"
                Layout.fillWidth: true
                text: picker.monthLabel
                font: Theme.titleSmall
                color: Theme.onSurface
                horizontalAlignment: Text.AlignHCenter
            }
            ToolButton {
                objectName: "datePickerNext"
                enabled: picker.canShowNext
                focusPolicy: Qt.NoFocus
                ToolTip.text: qsTr("Next month")
                ToolTip.visible: hovered
                contentItem: Icon { name: "chevron_right"; opacity: parent.enabled ? 1 : 0.35 }
                onClicked: picker.showNext()
            }
        }
        // The days: the grid takes the keyboard focus and moves the chosen day.
        FocusScope {
            id: days
            objectName: "datePickerDays"
            Layout.fillWidth: true
            implicitHeight: grid.implicitHeight
            activeFocusOnTab: true
            readonly property real cell: Math.floor(width / 7)
            Keys.onLeftPressed: picker.moveSelection(-1)
            Keys.onRightPressed: picker.moveSelection(1)
            Keys.onUpPressed: picker.moveSelection(-7)
            Keys.onDownPressed: picker.moveSelection(7)
            Keys.onPressed: event => {
                if (event.key === Qt.Key_PageUp) { picker.moveSelectionMonths(-1); event.accepted = true }
                else if (event.key === Qt.Key_PageDown) { picker.moveSelectionMonths(1); event.accepted = true }
            }
            Keys.onReturnPressed: dialog.accept()
            Keys.onEnterPressed: dialog.accept()
            Grid {
                id: grid
                columns: 7
                Repeater {
                    model: picker.weekdayInitials
                    Text {
                        required property string modelData
                        width: days.cell
                        height: 28
                        text: modelData
                        font: Theme.labelSmall
                        color: Theme.muted
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }
                }
                Repeater {
                    model: picker.leadingBlanks
                    Item { width: days.cell; height: days.cell }
                }
                Repeater {
                    model: picker.days
                    AbstractButton {
                        id: dayButton
                        required property var modelData
                        objectName: "day_" + modelData.iso
                        width: days.cell
                        height: Math.min(days.cell, 44)
                        enabled: modelData.enabled
                        focusPolicy: Qt.NoFocus
                        onClicked: picker.selected = modelData.iso
                        onDoubleClicked: { picker.selected = modelData.iso; dialog.accept() }
                        background: Rectangle {
                            anchors.centerIn: parent
                            width: Math.min(parent.width, parent.height) - 4
                            height: width
                            radius: width / 2
                            color: dayButton.modelData.selected ? Theme.primary
                                 : dayButton.hovered ? Theme.surfaceHigh : "transparent"
                            border.width: dayButton.modelData.today && !dayButton.modelData.selected ? 1 : 0
                            border.color: Theme.primary
                            FocusRing { shown: days.activeFocus && dayButton.modelData.selected; cornerRadius: width / 2 }
                        }
                        contentItem: Text {
                            text: dayButton.modelData.day
                            font: Theme.mono
                            color: dayButton.modelData.selected ? "#FFFFFF" : Theme.onSurface
                            opacity: dayButton.enabled ? 1 : 0.35
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                        }
                    }
                }
            }
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            Item { Layout.fillWidth: true }
            AppButton {
                objectName: "datePickerCancel"
                kind: "text"
                text: qsTr("Cancel")
                onClicked: dialog.close()
            }
            AppButton {
                objectName: "datePickerOk"
                text: qsTr("OK")
                onClicked: dialog.accept()
            }
        }
    }
}
