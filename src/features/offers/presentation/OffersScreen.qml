import QtQuick
import QtQuick.Layouts
import Ostrelo

// The quotes of a period: their count and sum, the period and search, and one card per quote,
// newest first.
PageBody {
    id: root
    objectName: "offersScreen"

    OffersViewModel { id: vm }

    ColumnLayout {
        anchors.fill: parent
        spacing: 16
        PageHeader {
            Layout.fillWidth: true
            title: qsTr("Quotes")
            subtitleContent: Component {
                Flow {
                    spacing: Theme.space8
                    AppText {
                        width: Math.min(implicitWidth, parent.width)
                        height: 24
                        verticalAlignment: Text.AlignVCenter
                        text: qsTr("Positions, prices and photos")
                        color: Theme.muted
                        elide: Text.ElideRight
                        wrapMode: Text.NoWrap
                    }
                    AppPill {
                        objectName: "offerCount"
                        label: vm.countText
                    }
                    AppPill {
                        objectName: "offerSum"
                        visible: vm.hasSum
                        tone: "success"
                        icon: "euro"
                        label: vm.sumText
                    }
                }
            }
            AppButton {
                objectName: "newOffer"
                iconName: "add"
                text: qsTr("New quote")
                onClicked: Navigator.open("offerNew")
            }
        }
        PeriodPicker {
            Layout.fillWidth: true
            selected: vm.period
            onPicked: period => vm.period = period
        }
        SearchField {
            objectName: "offerSearch"
            Layout.fillWidth: true
            placeholderText: qsTr("Search quote")
            onTextEdited: vm.search = text
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            // While the list loads, and when loading failed: the spinner, or the error with
            // "Retry" (never an empty list for quotes that could not be read).
            AsyncValueWidget {
                anchors.fill: parent
                visible: !vm.status.hasValue
                status: vm.status
            }
            AppCard {
                objectName: "offersEmpty"
                visible: vm.status.hasValue && vm.isEmpty
                width: parent.width
                height: empty.implicitHeight + 2 * padding
                EmptyState {
                    id: empty
                    width: parent.width
                    icon: "description"
                    message: vm.emptyText
                }
            }
            ListView {
                id: list
                objectName: "offerList"
                anchors.fill: parent
                visible: vm.status.hasValue && !vm.isEmpty
                model: vm.rows
                spacing: 10
                clip: true
                topMargin: 2
                bottomMargin: 16
                currentIndex: -1
                keyNavigationEnabled: true
                boundsBehavior: Flickable.StopAtBounds
                delegate: QuoteCard {
                    width: ListView.view.width
                    current: ListView.isCurrentItem && ListView.view.activeFocus
                    onOpen: Navigator.open("offerDetail", { offerId: offerId })
                    onEdit: Navigator.open("offerEdit", { offerId: offerId })
                    onRemove: deleteDialog.openFor(offerId, title)
                }
                Keys.onReturnPressed: if (currentItem) currentItem.open()
                Keys.onEnterPressed: if (currentItem) currentItem.open()
            }
        }
    }

    DeleteQuoteDialog {
        id: deleteDialog
        busy: vm.busy
        onConfirmed: offerId => vm.remove(offerId)
    }
}
