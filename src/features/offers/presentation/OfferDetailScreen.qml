import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import QtQuick.Layouts
import Ostrelo

// One quote: the actions on it (edit, send by e-mail, print, close, and what features above
// the quotes add in the slot "actions") and how it looks on paper.
PageBody {
    id: root
    objectName: "offerDetailScreen"
    property var routeParams: Navigator.params
    // The print under way, for its progress and Cancel.
    property RenderJob printJob: null

    OfferDetailViewModel {
        id: vm
        routeParams: root.routeParams
        onSendFinished: (ok, message) => snackbar.show(message)
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 16
        PageHeader {
            Layout.fillWidth: true
            title: vm.found ? qsTr("Quote %1").arg(vm.number) : qsTr("Quote")
            subtitle: vm.found ? (vm.customerName.length > 0 ? vm.customerName : "—") : ""
            showBack: true
            backTooltip: qsTr("Back")
            onBack: Navigator.open("offerMonths")
        }
        BusyIndicator {
            objectName: "offerDetailLoading"
            visible: !vm.loaded
            running: visible
            Layout.alignment: Qt.AlignHCenter
        }
        AppText {
            objectName: "offerUnknown"
            visible: vm.loaded && !vm.found
            Layout.fillWidth: true
            Layout.fillHeight: true
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: qsTr("No quote for this month yet.")
            color: Theme.muted
        }
        Flow {
            visible: vm.found
            Layout.fillWidth: true
            spacing: Theme.space8
            AppButton {
                objectName: "offerEdit"
                iconName: "edit"
                text: qsTr("Edit")
                onClicked: Navigator.open("offerEdit", { offerId: vm.offerId })
            }
            AppButton {
                objectName: "offerSend"
                kind: "outlined"
                iconName: "mail"
                text: qsTr("Send by email")
                enabled: vm.canSend
                onClicked: vm.send()
            }
            AppButton {
                objectName: "offerPrint"
                kind: "outlined"
                iconName: "print"
                text: qsTr("Print")
                enabled: vm.companyLoaded && !root.printJob
                onClicked: root.printJob = vm.print()
            }
            // A feature above the quotes adds its actions here (the route names them).
            Loader {
                id: actionsPart
                objectName: "offerActionsPart"
                active: vm.found
                Component.onCompleted: {
                    const part = Navigator.part("actions")
                    if (part.toString().length > 0)
                        setSource(part)
                }
                onLoaded: item.offerId = Qt.binding(() => vm.offerId)
            }
            AppButton {
                objectName: "offerClose"
                kind: "text"
                iconName: "close"
                text: qsTr("Close")
                onClicked: Navigator.open("offerMonths")
            }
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
            visible: vm.found && vm.companyLoaded
            Layout.fillWidth: true
            Layout.fillHeight: true
            radius: Theme.radiusCard
            color: Theme.surfaceHigh
            clip: true
            Flickable {
                id: sheetFlick
                anchors.fill: parent
                clip: true
                contentWidth: width
                contentHeight: paper.height + 24
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ScrollBar {}
                DocumentPaper {
                    id: paper
                    objectName: "offerPaper"
                    x: Math.max(12, (sheetFlick.width - width) / 2)
                    y: 12
                    width: Math.min(sheetFlick.width - 24, 900)
                    height: implicitHeight
                    document: vm.document
                    company: vm.company
                    customer: vm.customer
                    language: vm.language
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
