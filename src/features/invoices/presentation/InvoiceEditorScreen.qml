import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import QtQuick.Layouts
import Ostrelo

// A new or an existing invoice: customer, number, dates, texts, positions, discount and
// design, with the live preview beside the form on a wide window and "Preview" for the
// whole page with "Print". Ctrl+S saves, Escape goes back to the list (asking first about
// unsaved changes).
PageBody {
    id: root
    wideBottomMargin: Theme.space16
    objectName: "invoiceEditorScreen"
    maximumWidth: 1600
    property var routeParams: Navigator.params
    property bool previewing: false
    readonly property bool split: width >= 1080
    focus: true

    InvoiceEditorViewModel {
        id: editorModel
        routeParams: root.routeParams
        onSaved: invoiceId => Navigator.open("invoiceDetail", { invoiceId: invoiceId })
        onFailed: message => snackbar.show(message)
        onNotice: message => snackbar.show(message)
    }

    function save() {
        if (editorModel.ready && !editorModel.busy)
            editorModel.save()
    }
    function leave() { Navigator.open("invoiceMonths") }
    Shortcut {
        sequences: [StandardKey.Save]
        enabled: editorModel.ready
        onActivated: root.save()
    }
    Keys.onEscapePressed: root.previewing ? root.previewing = false : root.leave()

    UnsavedChangesGuard {
        active: editorModel.dirty
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.space16
        visible: !root.previewing

        PageHeader {
            Layout.fillWidth: true
            title: editorModel.isNew ? qsTr("New invoice") : qsTr("Edit invoice")
            showBack: true
            backTooltip: qsTr("Back")
            onBack: root.leave()
            AppButton {
                objectName: "invoicePreviewButton"
                visible: !editorModel.locked
                kind: "outlined"
                iconName: "visibility"
                text: qsTr("Preview")
                enabled: editorModel.ready
                onClicked: root.previewing = true
            }
            AppButton {
                objectName: "saveInvoice"
                iconName: "check"
                text: qsTr("Save")
                enabled: editorModel.ready && !editorModel.busy && !editorModel.locked
                busy: editorModel.busy
                onClicked: root.save()
            }
        }

        // A save that met a number another invoice has offers the next free one.
        AppCard {
            objectName: "numberTakenCard"
            visible: editorModel.suggestedNumber.length > 0
            Layout.fillWidth: true
            Layout.preferredHeight: taken.implicitHeight + 2 * padding
            borderColor: Theme.error
            padding: Theme.space12
            Flow {
                id: taken
                width: parent.width
                spacing: Theme.space12
                Text {
                    objectName: "numberTakenText"
                    width: Math.min(implicitWidth, taken.width)
                    anchors.verticalCenter: undefined
                    text: qsTr("The number %1 is already taken. The next free one is %2.")
                              .arg(editorModel.takenNumber).arg(editorModel.suggestedNumber)
                    font: Theme.bodyMedium
                    color: Theme.onSurface
                    wrapMode: Text.Wrap
                }
                AppButton {
                    objectName: "useSuggestedNumber"
                    kind: "outlined"
                    iconName: "check"
                    text: qsTr("Use %1").arg(editorModel.suggestedNumber)
                    enabled: !editorModel.busy
                    onClicked: editorModel.useSuggestedNumber()
                }
            }
        }

        // An invoice that has left the company is not edited: why, and the way to its page.
        AppCard {
            objectName: "invoiceLocked"
            visible: editorModel.ready && editorModel.locked
            Layout.fillWidth: true
            Layout.preferredHeight: lockedColumn.implicitHeight + 2 * padding
            padding: Theme.space16
            ColumnLayout {
                id: lockedColumn
                width: parent.width
                spacing: Theme.space12
                AppText {
                    objectName: "invoiceLockedText"
                    Layout.fillWidth: true
                    wrapMode: Text.Wrap
                    text: qsTr("This invoice has left the company and is kept exactly as it left, so it can no longer be edited. Cancel it on its page and write a new one.")
                }
                AppButton {
                    objectName: "invoiceLockedOpen"
                    kind: "outlined"
                    iconName: "visibility"
                    text: qsTr("Open invoice")
                    onClicked: Navigator.open("invoiceDetail", { invoiceId: editorModel.invoiceId })
                }
            }
        }

        Item {
            visible: editorModel.ready && editorModel.locked
            Layout.fillHeight: true
        }

        BusyIndicator {
            objectName: "invoiceEditorLoading"
            visible: !editorModel.ready
            running: visible
            Layout.alignment: Qt.AlignHCenter
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: editorModel.ready && !editorModel.locked
            spacing: Theme.space24

            Flickable {
                id: flick
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredWidth: 6
                contentHeight: page.implicitHeight + Theme.space24
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                ColumnLayout {
                    id: page
                    width: flick.width
                    spacing: Theme.space16
                    SegmentedControl {
                        id: segments
                        objectName: "invoiceEditorSegments"
                        Layout.fillWidth: true
                        options: [{ key: "content", label: qsTr("Content") },
                                  { key: "design", label: qsTr("Design") }]
                        onActivated: index => currentIndex = index
                    }
                    Loader {
                        Layout.fillWidth: true
                        active: editorModel.ready && segments.currentIndex === 0
                        visible: active
                        sourceComponent: InvoiceEditorForm {
                            vm: editorModel
                            onPickDate: (which, isoDate) => {
                                datePicker.which = which
                                datePicker.openAt(isoDate)
                            }
                        }
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        visible: segments.currentIndex === 1
                        spacing: Theme.space16
                        LetterheadCard {
                            Layout.fillWidth: true
                            model: editorModel
                        }
                        InvoiceDesignPanel {
                            objectName: "invoiceDesignPanel"
                            Layout.fillWidth: true
                            design: editorModel.design
                            onChanged: design => editorModel.setDesign(design)
                        }
                    }
                }
            }

            ColumnLayout {
                objectName: "invoiceLivePreview"
                visible: root.split
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredWidth: 5
                spacing: Theme.space12
                Text {
                    text: qsTr("How the invoice looks").toUpperCase()
                    font: Theme.labelMedium
                    color: Theme.muted
                }
                Flickable {
                    id: liveFlick
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    contentHeight: livePaper.height
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds
                    DocumentPaper {
                        id: livePaper
                        objectName: "invoicePreview"
                        width: liveFlick.width
                        height: implicitHeight
                        visible: root.split
                        document: editorModel.document
                        company: editorModel.company
                        customer: editorModel.customer
                        language: editorModel.language
                    }
                }
            }
        }
    }

    // The whole page of the working copy, with "Print".
    ColumnLayout {
        objectName: "invoicePreviewPage"
        anchors.fill: parent
        visible: root.previewing
        spacing: Theme.space16
        PageHeader {
            Layout.fillWidth: true
            title: qsTr("Preview")
            showBack: true
            backTooltip: qsTr("Back")
            onBack: root.previewing = false
            AppButton {
                objectName: "printInvoice"
                iconName: "print"
                text: qsTr("Print proof")
                enabled: editorModel.companyLoaded
                onClicked: editorModel.print()
            }
        }
        Flickable {
            id: pageFlick
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentHeight: fullPaper.height
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            DocumentPaper {
                id: fullPaper
                objectName: "invoicePreview"
                width: Math.min(pageFlick.width, 900)
                x: (pageFlick.width - width) / 2
                height: implicitHeight
                visible: root.previewing
                document: editorModel.document
                company: editorModel.company
                customer: editorModel.customer
                language: editorModel.language
                metrics: "print"
            }
        }
    }

    DatePickerDialog {
        id: datePicker
        property string which: "date"
        minimumDate: editorModel.firstDateIso
        maximumDate: editorModel.lastDateIso
        onPicked: isoDate => {
            if (which === "date") editorModel.setDateIso(isoDate)
            else if (which === "due") editorModel.setDueIso(isoDate)
            else if (which === "serviceFrom") editorModel.setServiceFromIso(isoDate)
            else editorModel.setServiceToIso(isoDate)
        }
    }

    Snackbar {
        id: snackbar
        parent: T.Overlay.overlay
        z: 1000
    }
}
