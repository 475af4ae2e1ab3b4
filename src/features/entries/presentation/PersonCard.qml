import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Ostrelo

// One person of an entry: number badge, the worker (a name field with suggestions for
// managers, read-only otherwise), the remove button, From / To / Break, the note and the
// shift's time. The break and the note keep what is typed; they take their text from the
// shift only when the card is made (cards are kept per shift id).
AppCard {
    id: card
    // The shift, as the view model's row gives it.
    required property string shiftId
    required property int number
    required property string workerName
    required property int startMinutes
    required property int endMinutes
    required property int breakMinutes
    required property string startText
    required property string endText
    required property string note
    required property string minutesText
    property bool canManage: false
    property bool canRemove: false
    property bool compact: false
    property alias nameField: nameLoader
    signal workerEdited(string name)
    signal removeClicked()
    signal pickStart()
    signal pickEnd()
    signal breakEdited(string text)
    signal noteEdited(string text)

    objectName: "personCard_" + number
    padding: Theme.space16
    implicitHeight: column.implicitHeight + 2 * padding

    // Focuses the name field (managers) when a new person was added.
    function focusName() {
        if (nameLoader.item && nameLoader.item.field)
            nameLoader.item.field.forceActiveFocus(Qt.TabFocusReason)
    }

    ColumnLayout {
        id: column
        width: parent.width
        spacing: 14

        RowLayout {
            Layout.fillWidth: true
            spacing: 10
            Rectangle {
                objectName: "personNumber"
                Layout.alignment: Qt.AlignVCenter
                implicitWidth: Math.max(28, numberText.implicitWidth + 12)
                implicitHeight: 28
                radius: Theme.radiusItem
                color: Theme.primaryContainer
                Text {
                    id: numberText
                    anchors.centerIn: parent
                    text: card.number
                    font: Theme.monoStrong
                    color: Theme.onPrimaryContainer
                }
            }
            Loader {
                id: nameLoader
                Layout.fillWidth: true
                sourceComponent: card.canManage ? nameInput : nameReadOnly
            }
            ToolButton {
                id: removeButton
                objectName: "removePerson"
                property string permission: "manageTeam"
                visible: card.canManage && card.canRemove
                implicitWidth: 44
                implicitHeight: 44
                focusPolicy: Qt.StrongFocus
                ToolTip.text: qsTr("Remove person")
                ToolTip.visible: hovered || visualFocus
                Accessible.name: qsTr("Remove person")
                onClicked: card.removeClicked()
                Keys.onReturnPressed: card.removeClicked()
                Keys.onEnterPressed: card.removeClicked()
                contentItem: Icon { name: "close"; color: Theme.error }
                background: Rectangle {
                    radius: Theme.radiusButton
                    color: parent.down || parent.hovered ? Theme.errorContainer : "transparent"
                    FocusRing { shown: removeButton.visualFocus }
                }
            }
        }

        GridLayout {
            Layout.fillWidth: true
            columns: card.compact ? 2 : 3
            columnSpacing: 12
            rowSpacing: 12
            TimeField {
                objectName: "shiftStart"
                Layout.fillWidth: true
                label: qsTr("From")
                time: card.startText
                onPick: card.pickStart()
            }
            TimeField {
                objectName: "shiftEnd"
                Layout.fillWidth: true
                label: qsTr("To")
                time: card.endText
                onPick: card.pickEnd()
            }
            AppTextField {
                id: breakField
                objectName: "shiftBreak"
                Layout.fillWidth: true
                Layout.columnSpan: card.compact ? 2 : 1
                label: qsTr("Break (min)")
                inputMethodHints: Qt.ImhDigitsOnly
                field.validator: RegularExpressionValidator { regularExpression: /[0-9]{0,4}/ }
                field.font: Theme.monoStrong
                Component.onCompleted: text = String(card.breakMinutes)
                Connections {
                    target: breakField.field
                    function onTextEdited() { card.breakEdited(breakField.text) }
                }
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 6
            Text {
                text: qsTr("What did this person do?")
                font: Theme.labelLarge
                color: Theme.onSurface
            }
            MultiLineField {
                objectName: "shiftNote"
                Layout.fillWidth: true
                minimumLines: 2
                maximumLines: 4
                placeholder: qsTr("e.g. filled walls, masked windows …")
                Component.onCompleted: text = card.note
                onEdited: text => card.noteEdited(text)
            }
        }

        RowLayout {
            spacing: 6
            Icon { name: "schedule"; size: 16; color: Theme.muted }
            Text {
                objectName: "shiftMinutes"
                text: card.minutesText
                font: Theme.mono
                color: Theme.muted
            }
        }
    }

    Component {
        id: nameInput
        WorkerNameField {
            objectName: "shiftWorker"
            Component.onCompleted: text = card.workerName
            onEdited: name => card.workerEdited(name)
        }
    }
    Component {
        id: nameReadOnly
        Rectangle {
            objectName: "shiftWorkerReadOnly"
            implicitHeight: 48
            radius: Theme.radiusField
            color: Theme.surfaceHigh
            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 12
                anchors.rightMargin: 12
                spacing: 8
                Icon { name: "person"; size: 20; color: Theme.muted }
                Text {
                    objectName: "shiftWorkerName"
                    Layout.fillWidth: true
                    text: card.workerName
                    font: Theme.bodyLarge
                    color: Theme.onSurface
                    elide: Text.ElideRight
                }
            }
        }
    }
}
