import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import QtQuick.Layouts
import Ostrelo

// One invoice: its status, the actions on it (edit, send, print, mark as paid, duplicate,
// change the status) and how it looks on paper. An invoice that has left the company is no
// longer edited; it is cancelled by a cancellation invoice, and a corrected one follows.
PageBody {
    id: root
    objectName: "invoiceDetailScreen"
    property var routeParams: Navigator.params
    // The print under way, for its progress and Cancel.
    property RenderJob printJob: null

    InvoiceDetailViewModel {
        id: vm
        routeParams: root.routeParams
        onDuplicated: invoiceId => Navigator.open("invoiceEdit", { invoiceId: invoiceId })
        onPrinting: job => root.printJob = job
        onCancelledWith: (invoiceId, number) => {
            correction.cancellationId = invoiceId
            correction.number = number
            correction.open()
        }
        onSendFinished: (ok, message) => snackbar.show(message)
        onExportFinished: (ok, message) => {
            if (ok)
                snackbar.show(message)
            else
                exportRefusal.show(message)
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.space16
        PageHeader {
            Layout.fillWidth: true
            title: vm.found ? qsTr("Invoice %1").arg(vm.number) : qsTr("Invoice")
            subtitle: vm.found ? (vm.customerName.length > 0 ? vm.customerName : "—") : ""
            showBack: true
            backTooltip: qsTr("Back")
            onBack: Navigator.open("invoiceMonths")
            titleTrailing: vm.found ? statusPill : null
            Component {
                id: statusPill
                InvoiceStatusPill { status: vm.status; overdue: vm.overdue }
            }
        }
        AppText {
            objectName: "invoiceUnknown"
            visible: !vm.found
            Layout.fillWidth: true
            Layout.fillHeight: true
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: qsTr("No invoice this month yet.")
            color: Theme.muted
        }
        Flow {
            visible: vm.found
            Layout.fillWidth: true
            spacing: Theme.space8
            AppButton {
                objectName: "invoiceEdit"
                visible: vm.canEdit
                iconName: "edit"
                text: qsTr("Edit")
                onClicked: Navigator.open("invoiceEdit", { invoiceId: vm.routeParams.invoiceId })
            }
            // A draft leaves the company only by a clear act: issuing it (or sending, saving or
            // exporting it, which say that they issue it). Printing a draft prints a proof.
            AppButton {
                objectName: "invoiceIssue"
                visible: !vm.issued
                iconName: "done_all"
                text: qsTr("Issue invoice")
                enabled: !vm.busy && vm.companyLoaded
                onClicked: issueConfirm.open()
            }
            AppButton {
                objectName: "invoiceCancel"
                visible: vm.canCancel
                kind: "outlined"
                iconName: "undo"
                text: qsTr("Cancel invoice")
                enabled: !vm.busy && vm.companyLoaded
                onClicked: cancelConfirm.open()
            }
            AppButton {
                objectName: "invoiceSend"
                kind: "outlined"
                iconName: "mail"
                text: vm.issued ? qsTr("Send by email") : qsTr("Issue and send by email")
                enabled: vm.canSend
                onClicked: {
                    if (vm.recipient.length === 0)
                        vm.send() // says that the customer has no address
                    else
                        sendSheet.open()
                }
            }
            AppButton {
                objectName: "invoicePrint"
                kind: "outlined"
                iconName: "print"
                text: vm.issued ? qsTr("Print") : qsTr("Print proof")
                enabled: vm.companyLoaded && !root.printJob && !vm.busy
                onClicked: vm.print()
            }
            AppButton {
                objectName: "invoiceMarkPaid"
                visible: vm.canMarkPaid
                kind: "outlined"
                iconName: "check"
                text: qsTr("Mark as paid")
                enabled: !vm.busy
                onClicked: vm.markPaid()
            }
            AppButton {
                objectName: "invoiceDuplicate"
                kind: "outlined"
                iconName: "content_copy"
                text: qsTr("Duplicate invoice")
                enabled: !vm.busy
                onClicked: vm.duplicate()
            }
            SquareIconButton {
                id: menuButton
                objectName: "invoiceStatusMenuButton"
                size: 40
                iconName: "more_vert"
                tooltip: qsTr("More")
                onClicked: statusMenu.popup(menuButton, 0, menuButton.height)
                AppMenu {
                    id: statusMenu
                    // An invoice that has left is no draft again and is withdrawn only by a
                    // cancellation invoice.
                    AppMenuItem {
                        objectName: "setDraft"
                        visible: !vm.issued
                        height: visible ? implicitHeight : 0
                        text: qsTr("Draft")
                        onTriggered: vm.setStatus(0)
                    }
                    // A draft becomes "sent" only by being issued.
                    AppMenuItem {
                        objectName: "setSent"
                        visible: vm.issued || vm.status !== "draft"
                        height: visible ? implicitHeight : 0
                        text: qsTr("Sent")
                        onTriggered: vm.setStatus(1)
                    }
                    AppMenuItem {
                        objectName: "setCancelled"
                        visible: !vm.issued
                        height: visible ? implicitHeight : 0
                        text: qsTr("Cancelled")
                        onTriggered: vm.setStatus(3)
                    }
                    AppMenuItem {
                        objectName: "invoiceSavePdf"
                        text: vm.issued ? qsTr("Save as PDF") : qsTr("Issue and save as PDF")
                        onTriggered: vm.savePdf()
                    }
                    AppMenuItem {
                        objectName: "exportXRechnung"
                        text: vm.issued ? qsTr("Export XRechnung") : qsTr("Issue and export XRechnung")
                        onTriggered: vm.exportXRechnung()
                    }
                }
            }
        }
        // Why it no longer changes, and which invoice a cancellation reverses.
        AppText {
            objectName: "invoiceIssuedNote"
            visible: vm.found && (vm.issued || vm.cancelsNumber.length > 0)
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            color: Theme.muted
            text: (vm.cancelsNumber.length > 0
                   ? qsTr("Cancellation of invoice %1.").arg(vm.cancelsNumber) + " " : "")
                  + vm.issuedText
        }
        // The print under way: how far it has come, and Cancel.
        RowLayout {
            objectName: "printProgress"
            visible: root.printJob !== null && root.printJob.running
            Layout.fillWidth: true
            spacing: Theme.space12
            ProgressBar {
                Layout.fillWidth: true
                value: root.printJob ? root.printJob.progress : 0
            }
            AppButton {
                kind: "text"
                text: qsTr("Cancel")
                onClicked: if (root.printJob) root.printJob.cancel()
            }
        }
        Connections {
            target: root.printJob
            function onRunningChanged() { if (!root.printJob.running) root.printJob = null }
        }
        Rectangle {
            visible: vm.found
            Layout.fillWidth: true
            Layout.preferredHeight: 900
            Layout.fillHeight: true
            radius: Theme.radiusCard
            color: Theme.surfaceHigh
            clip: true
            InvoicePreview {
                anchors.fill: parent
                document: vm.document
                company: vm.company
                customer: vm.customer
            }
        }
    }

    InvoiceSendSheet {
        id: sendSheet
        recipient: vm.recipient
        printable: vm.printable
        onSendRequested: vm.send()
    }

    // Why the e-invoice could not be made: what is missing and where it is filled in.
    AppDialog {
        id: exportRefusal
        objectName: "exportRefusal"
        property string message: ""
        function show(text) {
            message = text
            open()
        }
        contentItem: ColumnLayout {
            spacing: Theme.space16
            AppText {
                Layout.fillWidth: true
                text: qsTr("The XRechnung cannot be made yet")
                font: Theme.titleMedium
                wrapMode: Text.Wrap
            }
            AppText {
                objectName: "exportRefusalText"
                Layout.fillWidth: true
                text: exportRefusal.message
                wrapMode: Text.Wrap
            }
            AppButton {
                objectName: "exportRefusalOk"
                Layout.alignment: Qt.AlignRight
                text: qsTr("OK")
                onClicked: exportRefusal.close()
            }
        }
    }

    // Issuing locks the invoice for good: asked first.
    AppDialog {
        id: issueConfirm
        objectName: "issueConfirm"
        contentItem: ColumnLayout {
            spacing: Theme.space16
            AppText {
                Layout.fillWidth: true
                text: qsTr("Issue invoice %1?").arg(vm.number)
                font: Theme.titleMedium
                wrapMode: Text.Wrap
            }
            AppText {
                Layout.fillWidth: true
                text: qsTr("Its PDF is kept as it is now and the invoice is marked sent. It can no longer be changed; a correction takes a cancellation invoice.")
                wrapMode: Text.Wrap
            }
            Flow {
                Layout.fillWidth: true
                layoutDirection: Qt.RightToLeft
                spacing: Theme.space8
                AppButton {
                    objectName: "issueConfirmOk"
                    iconName: "done_all"
                    text: qsTr("Issue invoice")
                    onClicked: {
                        issueConfirm.close()
                        vm.issueInvoice()
                    }
                }
                AppButton {
                    kind: "text"
                    text: qsTr("Keep as draft")
                    onClicked: issueConfirm.close()
                }
            }
        }
    }

    // Cancelling makes a cancellation invoice: asked first.
    AppDialog {
        id: cancelConfirm
        objectName: "cancelConfirm"
        contentItem: ColumnLayout {
            spacing: Theme.space16
            AppText {
                Layout.fillWidth: true
                text: qsTr("Cancel invoice %1?").arg(vm.number)
                font: Theme.titleMedium
                wrapMode: Text.Wrap
            }
            AppText {
                Layout.fillWidth: true
                text: qsTr("A cancellation invoice under the next number reverses all its amounts. The invoice itself stays as it left and is marked cancelled.")
                wrapMode: Text.Wrap
            }
            Flow {
                Layout.fillWidth: true
                layoutDirection: Qt.RightToLeft
                spacing: Theme.space8
                AppButton {
                    objectName: "cancelConfirmOk"
                    iconName: "undo"
                    text: qsTr("Cancel invoice")
                    onClicked: {
                        cancelConfirm.close()
                        vm.cancelInvoice()
                    }
                }
                AppButton {
                    kind: "text"
                    text: qsTr("Keep it")
                    onClicked: cancelConfirm.close()
                }
            }
        }
    }

    // After the cancellation: the corrected invoice starts as a copy of the cancelled one.
    AppDialog {
        id: correction
        objectName: "correctionOffer"
        property string cancellationId: ""
        property string number: ""
        contentItem: ColumnLayout {
            spacing: Theme.space16
            AppText {
                objectName: "correctionOfferText"
                Layout.fillWidth: true
                text: qsTr("Cancellation invoice %1 was made. Write the corrected invoice now, as a copy of this one?").arg(correction.number)
                wrapMode: Text.Wrap
            }
            Flow {
                Layout.fillWidth: true
                layoutDirection: Qt.RightToLeft
                spacing: Theme.space8
                AppButton {
                    objectName: "writeCorrection"
                    iconName: "content_copy"
                    text: qsTr("Write corrected invoice")
                    onClicked: {
                        correction.close()
                        vm.duplicate()
                    }
                }
                AppButton {
                    objectName: "openCancellation"
                    kind: "text"
                    text: qsTr("Open cancellation invoice")
                    onClicked: {
                        correction.close()
                        Navigator.open("invoiceDetail", { invoiceId: correction.cancellationId })
                    }
                }
            }
        }
    }

    Snackbar {
        id: snackbar
        parent: T.Overlay.overlay
        z: 1000
    }
}
