import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Ostrelo

// A worker's home: greeting, foreman, "My month" and the latest entries, quotes and sheets.
Flickable {
    id: root
    objectName: "workerHub"
    contentHeight: column.implicitHeight + Theme.space24
    clip: true
    boundsBehavior: Flickable.StopAtBounds

    WorkerHubViewModel { id: vm }

    ColumnLayout {
        id: column
        width: root.width
        spacing: Theme.space16

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.space12
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                AppText { objectName: "hubGreeting"; Layout.fillWidth: true; text: vm.greeting; font: Theme.headlineSmall; wrapMode: Text.NoWrap; elide: Text.ElideRight }
                AppText { text: vm.monthLabel; color: Theme.muted; wrapMode: Text.NoWrap }
            }
            AppPill {
                objectName: "foremanPill"
                visible: vm.foremanName !== ""
                label: vm.foremanName
                icon: "engineering"
            }
        }

        ErrorView {
            Layout.fillWidth: true
            visible: vm.status.hasError
            status: vm.status
        }

        AppCard {
            objectName: "myMonth"
            Layout.fillWidth: true
            implicitHeight: monthColumn.implicitHeight + 2 * padding
            ColumnLayout {
                id: monthColumn
                width: parent.width
                spacing: Theme.space12
                AppText { text: qsTr("My month").toUpperCase(); font: Theme.labelLarge; color: Theme.muted }
                Grid {
                    id: figures
                    Layout.fillWidth: true
                    columns: Math.max(2, Math.min(4, Math.floor(width / 150)))
                    spacing: Theme.space12
                    Repeater {
                        model: vm.figures
                        ColumnLayout {
                            id: figure
                            required property var modelData
                            objectName: "figure_" + modelData.key
                            width: (figures.width - (figures.columns - 1) * figures.spacing) / figures.columns
                            spacing: 2
                            AppText {
                                Layout.fillWidth: true
                                text: figure.modelData.label
                                color: Theme.muted
                                elide: Text.ElideRight
                                wrapMode: Text.NoWrap
                            }
                            AppText {
                                objectName: "figureValue"
                                // Long durations ("22 orë 45 min") shrink to the column.
                                Layout.fillWidth: true
                                wrapMode: Text.NoWrap
                                fontSizeMode: Text.HorizontalFit
                                minimumPixelSize: 12
                                text: figure.modelData.value
                                font.family: Theme.monoStrong.family
                                font.weight: Theme.monoStrong.weight
                                font.pixelSize: 22
                                color: Theme.primary
                            }
                        }
                    }
                }
            }
        }

        HubSection {
            objectName: "recentEntries"
            Layout.fillWidth: true
            visible: vm.recentEntries.length > 0
            title: qsTr("Recently recorded")
            rows: vm.recentEntries
            route: "planMonths"
        }
        HubSection {
            objectName: "latestQuotes"
            Layout.fillWidth: true
            visible: vm.latestQuotes.length > 0
            title: qsTr("Latest quotes")
            rows: vm.latestQuotes
            route: "offerMonths"
        }
        HubSection {
            objectName: "latestSheets"
            Layout.fillWidth: true
            visible: vm.latestSheets.length > 0
            title: qsTr("Latest m²")
            rows: vm.latestSheets
            route: "measureMonths"
        }
    }
}
