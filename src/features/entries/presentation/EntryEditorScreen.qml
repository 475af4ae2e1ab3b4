import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtQuick.Window
import Ostrelo

// The entry editor: site, day, people with their hours, description, custom columns and
// photos of one work entry, and "Save". Keyboard: Tab walks the form, Enter in a one-line
// field moves on, Ctrl+S saves, Escape leaves (asking first when there are unsaved changes).
PageBody {
    id: root
    wideBottomMargin: Theme.space16
    objectName: "entryEditorScreen"
    maximumWidth: 1000
    focus: true

    EntryEditorViewModel {
        id: editorModel
        params: Navigator.params
        onSaved: siteId => Navigator.open("site", { siteId: siteId })
    }

    function leave() { Navigator.open(editorModel.backRoute, editorModel.backParams) }
    function save() {
        // A field may still hold focus with text that is already reported; saving reads the draft.
        if (editorModel.ready && !editorModel.busy)
            editorModel.save()
    }

    Shortcut {
        sequences: [StandardKey.Save]
        enabled: editorModel.ready
        onActivated: root.save()
    }
    Keys.onEscapePressed: root.leave()
    // Enter in a one-line field keeps what was typed and moves on to the next field.
    Keys.onReturnPressed: event => root.focusNext(event)
    Keys.onEnterPressed: event => root.focusNext(event)
    function focusNext(event) {
        const current = Window.activeFocusItem
        const next = current ? current.nextItemInFocusChain(true) : null
        if (next && next !== current)
            next.forceActiveFocus(Qt.TabFocusReason)
    }
    Component.onCompleted: forceActiveFocus()

    UnsavedChangesGuard {
        id: guard
        active: editorModel.dirty
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.space16

        PageHeader {
            id: header
            Layout.fillWidth: true
            title: editorModel.isNew ? qsTr("New row") : qsTr("Edit row")
            showBack: true
            backTooltip: qsTr("Back")
            onBack: root.leave()
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            BusyIndicator {
                objectName: "editorLoading"
                anchors.centerIn: parent
                width: 26
                height: 26
                running: !editorModel.ready && editorModel.errorText.length === 0
                visible: running
            }
            ErrorView {
                anchors.fill: parent
                visible: !editorModel.ready && editorModel.errorText.length > 0
                errorText: editorModel.errorText
                onRetry: editorModel.retry()
            }
            Loader {
                id: form
                anchors.fill: parent
                active: editorModel.ready
                sourceComponent: EntryEditorForm {
                    viewModel: editorModel
                    onSaveClicked: root.save()
                }
            }
        }
    }
}
