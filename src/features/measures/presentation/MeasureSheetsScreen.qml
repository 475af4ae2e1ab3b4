import QtQuick
import QtQuick.Layouts
import Ostrelo

// The calculations (measure sheets) of a period: their count and summed area, the period, and
// one card per sheet, newest month first.
PageBody {
    id: root
    objectName: "measureSheetsScreen"

    MeasureSheetsViewModel { id: vm }

    ColumnLayout {
        anchors.fill: parent
        spacing: 16
        PageHeader {
            Layout.fillWidth: true
            title: qsTr("m² calculator")
            subtitleContent: Component {
                Flow {
                    spacing: Theme.space8
                    AppText {
                        width: Math.min(implicitWidth, parent.width)
                        height: 24
                        verticalAlignment: Text.AlignVCenter
                        text: qsTr("Area calculator")
                        color: Theme.muted
                        elide: Text.ElideRight
                        wrapMode: Text.NoWrap
                    }
                    AppPill {
                        objectName: "sheetCount"
                        label: vm.countText
                    }
                    AppPill {
                        objectName: "sheetSum"
                        visible: vm.hasSum
                        tone: "success"
                        icon: "square_foot"
                        label: vm.sumText
                        monospace: true
                    }
                }
            }
            AppButton {
                objectName: "newSheet"
                iconName: "add"
                text: qsTr("New calculation")
                onClicked: Navigator.open("measureNew")
            }
        }
        PeriodPicker {
            Layout.fillWidth: true
            selected: vm.period
            onPicked: period => vm.period = period
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            AsyncValueWidget {
                anchors.fill: parent
                visible: !vm.status.hasValue
                status: vm.status
            }
            AppCard {
                objectName: "sheetsEmpty"
                visible: vm.status.hasValue && vm.isEmpty
                width: parent.width
                height: empty.implicitHeight + 2 * padding
                EmptyState {
                    id: empty
                    width: parent.width
                    icon: "square_foot"
                    message: qsTr("No calculation for this month yet.")
                }
            }
            ListView {
                objectName: "sheetList"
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
                delegate: MeasureSheetCard {
                    width: ListView.view.width
                    current: ListView.isCurrentItem && ListView.view.activeFocus
                    onOpen: Navigator.open("measureEdit", { sheetId: sheetId })
                    onRemove: deleteDialog.openFor(sheetId, name)
                }
                Keys.onReturnPressed: if (currentItem) currentItem.open()
                Keys.onEnterPressed: if (currentItem) currentItem.open()
            }
        }
    }

    DeleteSheetDialog {
        id: deleteDialog
        busy: vm.busy
        onConfirmed: sheetId => vm.remove(sheetId)
    }
}
