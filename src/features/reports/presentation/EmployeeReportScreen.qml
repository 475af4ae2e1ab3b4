import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import QtQuick.Layouts
import Ostrelo

// The hours report of one employee: every shift he worked in the chosen period (or span of
// days), newest first, under a summary of days, sites, the average per day and the breaks,
// with "Print" for the PDF report. A row with a site opens that site's log.
PageBody {
    id: root
    objectName: "employeeReportScreen"
    maximumWidth: 1100
    property var routeParams: Navigator.params
    property var printJob: null

    EmployeeReportViewModel {
        id: vm
        routeParams: root.routeParams
    }
    // The hours of the chosen month ("Last month", else the current one) as CSV.
    HoursExportModel {
        id: hoursExport
        employeeId: root.routeParams.employeeId || ""
        employeeName: vm.title
        period: vm.period
        spanStart: vm.spanStart
        spanEnd: vm.spanEnd
        onFinished: (ok, message) => snackbar.show(message)
    }

    Flickable {
        id: page
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.implicitHeight + Theme.space24
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: column
            width: page.width
            spacing: Theme.space16

            PageHeader {
                Layout.fillWidth: true
                title: vm.title
                showBack: true
                backTooltip: qsTr("Back")
                onBack: Navigator.open("employees")
                showClose: true
                closeTooltip: qsTr("Close")
                onClose: Navigator.open("home")
                subtitleContent: Flow {
                    spacing: Theme.space8
                    AppText {
                        text: qsTr("Hours report")
                        color: Theme.muted
                        wrapMode: Text.NoWrap
                        height: 24
                        verticalAlignment: Text.AlignVCenter
                    }
                    AppPill {
                        objectName: "reportDaysPill"
                        label: vm.daysLabel
                    }
                    AppPill {
                        objectName: "reportTotalPill"
                        tone: "success"
                        icon: "schedule"
                        monospace: true
                        label: vm.totalLabel
                    }
                }
                AppButton {
                    objectName: "exportEmployeeHours"
                    kind: "outlined"
                    iconName: "download"
                    text: qsTr("Export CSV")
                    enabled: hoursExport.ready && vm.known
                    onClicked: hoursExport.exportCsv()
                }
                AppButton {
                    objectName: "exportEmployeeHoursXlsx"
                    kind: "outlined"
                    iconName: "table_chart"
                    text: qsTr("Export Excel")
                    enabled: hoursExport.ready && vm.known
                    onClicked: hoursExport.exportXlsx()
                }
                AppButton {
                    objectName: "printEmployeeReport"
                    iconName: "print"
                    text: qsTr("Print")
                    enabled: vm.canPrint && root.printJob === null
                    onClicked: root.printJob = vm.print()
                }
            }

            RenderProgress {
                Layout.fillWidth: true
                job: root.printJob
            }
            Connections {
                target: root.printJob
                function onRunningChanged() { if (root.printJob && !root.printJob.running) root.printJob = null }
            }

            PeriodPicker {
                objectName: "reportPeriod"
                Layout.fillWidth: true
                selected: vm.hasSpan ? -1 : vm.period
                onPicked: period => vm.period = period
            }

            Flow {
                Layout.fillWidth: true
                spacing: Theme.space8
                AppButton {
                    objectName: "chooseDates"
                    kind: "outlined"
                    iconName: "date_range"
                    text: vm.spanLabel
                    onClicked: rangeLoader.open()
                }
                SquareIconButton {
                    objectName: "clearSpan"
                    visible: vm.hasSpan
                    iconName: "close"
                    tooltip: qsTr("Clear filters")
                    onClicked: vm.clearSpan()
                }
            }

            Item {
                Layout.fillWidth: true
                Layout.preferredHeight: 240
                visible: !vm.status.hasValue
                AsyncValueWidget {
                    anchors.fill: parent
                    status: vm.status
                }
            }

            AppCard {
                objectName: "employeeReportEmpty"
                visible: vm.status.hasValue && vm.isEmpty
                Layout.fillWidth: true
                implicitHeight: empty.implicitHeight + 2 * padding
                EmptyState {
                    id: empty
                    width: parent.width
                    icon: "schedule"
                    message: qsTr("No hours recorded in this period.")
                }
            }

            AppCard {
                objectName: "employeeReportSummary"
                visible: vm.status.hasValue && !vm.isEmpty
                Layout.fillWidth: true
                implicitHeight: summary.implicitHeight + 2 * padding
                ColumnLayout {
                    id: summary
                    width: parent.width
                    spacing: Theme.space12
                    Flow {
                        Layout.fillWidth: true
                        spacing: Theme.space8
                        AppPill { objectName: "summaryDays"; label: vm.daysLabel }
                        AppPill { objectName: "summarySites"; label: vm.sitesLabel }
                        AppPill { objectName: "summaryAverage"; label: vm.averageLabel }
                        AppPill { objectName: "summaryBreak"; label: vm.breakLabel }
                    }
                    Repeater {
                        model: vm.siteTotals
                        delegate: RowLayout {
                            required property var modelData
                            Layout.fillWidth: true
                            spacing: Theme.space12
                            AppText {
                                objectName: "summarySiteName"
                                Layout.fillWidth: true
                                text: modelData.name
                                elide: Text.ElideRight
                                wrapMode: Text.NoWrap
                            }
                            Text {
                                objectName: "summarySiteTotal"
                                text: modelData.duration
                                font: Theme.monoStrong
                                color: Theme.onSurface
                            }
                        }
                    }
                }
            }

            Repeater {
                model: vm.status.hasValue ? vm.rows : []
                delegate: AppCard {
                    id: row
                    required property var modelData
                    objectName: "workedDayRow"
                    Layout.fillWidth: true
                    implicitHeight: rowContent.implicitHeight + 2 * padding
                    clickable: modelData.siteId !== ""
                    onClicked: Navigator.open("site", { siteId: modelData.siteId },
                                              { year: modelData.year, month: modelData.month })
                    RowLayout {
                        id: rowContent
                        width: parent.width
                        spacing: root.compact ? Theme.space12 : Theme.space16
                        ColumnLayout {
                            Layout.alignment: Qt.AlignTop
                            Layout.fillWidth: false
                            Layout.preferredWidth: 104
                            Layout.maximumWidth: 104
                            spacing: 2
                            Text {
                                text: row.modelData.date
                                font: Theme.monoStrong
                                color: Theme.onSurface
                            }
                            AppText {
                                Layout.fillWidth: true
                                text: row.modelData.weekday
                                color: Theme.muted
                                font: Theme.bodySmall
                                elide: Text.ElideRight
                                wrapMode: Text.NoWrap
                            }
                            // Phones: the worked time under the day, leaving the width to the site.
                            Text {
                                visible: root.compact
                                Layout.topMargin: Theme.space4
                                text: row.modelData.duration
                                font: Theme.monoStrong
                                color: Theme.tertiary
                            }
                        }
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 2
                            AppText {
                                objectName: "workedDaySite"
                                Layout.fillWidth: true
                                text: row.modelData.siteName
                                font: Theme.titleSmall
                                wrapMode: Text.Wrap
                            }
                            AppText {
                                Layout.fillWidth: true
                                text: row.modelData.times
                                font: Theme.mono
                                color: Theme.muted
                                wrapMode: Text.Wrap
                            }
                            AppText {
                                Layout.fillWidth: true
                                visible: row.modelData.note !== ""
                                text: row.modelData.note
                                font: Theme.bodyMedium
                                wrapMode: Text.Wrap
                            }
                        }
                        Text {
                            objectName: "workedDayDuration"
                            visible: !root.compact
                            Layout.alignment: Qt.AlignTop
                            text: row.modelData.duration
                            font: Theme.monoStrong
                            color: Theme.tertiary
                        }
                    }
                }
            }
        }
    }

    QtObject {
        id: rangeLoader
        function open() {
            dialogLoader.active = true
            dialogLoader.item.openAt(vm.spanStart, vm.spanEnd)
        }
    }
    Loader {
        id: dialogLoader
        active: false
        sourceComponent: DateRangePickerDialog {
            title: qsTr("Choose dates")
            minimumDate: vm.firstPickableDate
            maximumDate: vm.lastPickableDate
            onPicked: (isoStart, isoEnd) => vm.setSpan(isoStart, isoEnd)
        }
    }

    Snackbar {
        id: snackbar
        parent: T.Overlay.overlay
        z: 1000
    }
}
