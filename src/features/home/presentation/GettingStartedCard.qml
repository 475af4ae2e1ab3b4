import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Ostrelo

// The getting-started checklist: progress, six steps (the first open one with "Start") and
// "Hide". Emits `addEmployee` for the step that opens the employee form; the others navigate.
AppCard {
    id: card
    signal addEmployee()
    readonly property bool shown: guide.shown
    objectName: "gettingStarted"
    visible: shown
    implicitHeight: shown ? column.implicitHeight + 2 * padding : 0

    GuideViewModel { id: guide }

    function run(key) {
        switch (key) {
        case "profile": Navigator.open("companyProfile"); break
        case "workers": card.addEmployee(); break
        case "site":
        case "hours": Navigator.open("entryNew"); break
        case "customer": Navigator.open("customerNew"); break
        case "invoice": Navigator.open("invoiceNew"); break
        }
    }

    ColumnLayout {
        id: column
        width: card.width - 2 * card.padding
        spacing: Theme.space12
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.space12
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                AppText { text: qsTr("Getting started"); font: Theme.titleMedium }
                AppText { Layout.fillWidth: true; text: qsTr("A few minutes and your business is set up."); color: Theme.muted }
            }
            AppPill {
                objectName: "guideProgress"
                label: guide.doneCount + "/" + guide.total
                tone: "accent"
                monospace: true
            }
        }
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 8
            radius: height / 2
            color: Theme.surfaceHigh
            Rectangle {
                width: parent.width * guide.doneCount / guide.total
                height: parent.height
                radius: height / 2
                color: Theme.primary
            }
        }
        Repeater {
            model: guide.steps
            Rectangle {
                id: step
                required property var modelData
                readonly property bool done: modelData.done
                readonly property bool current: modelData.current
                objectName: "guideStep_" + modelData.key
                Layout.fillWidth: true
                implicitHeight: stepRow.implicitHeight + 2 * Theme.space8
                radius: Theme.radiusButton
                color: current ? Theme.primaryContainer : tap.pressed ? Theme.surfaceHigh : "transparent"
                Accessible.role: done ? Accessible.StaticText : Accessible.Button
                Accessible.name: modelData.title
                RowLayout {
                    id: stepRow
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    anchors.leftMargin: Theme.space8
                    anchors.rightMargin: Theme.space8
                    spacing: Theme.space12
                    Icon {
                        name: step.done ? "check_circle" : step.modelData.icon
                        color: step.done ? Theme.tertiary : step.current ? Theme.onPrimaryContainer : Theme.muted
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 0
                        AppText {
                            Layout.fillWidth: true
                            text: step.modelData.title
                            font.family: Theme.bodyMedium.family
                            font.pointSize: Theme.bodyMedium.pointSize
                            font.weight: step.current ? Font.DemiBold : Font.Normal
                            font.strikeout: step.done
                            color: step.done ? Theme.muted : step.current ? Theme.onPrimaryContainer : Theme.onSurface
                        }
                        AppText {
                            Layout.fillWidth: true
                            visible: !step.done
                            text: step.modelData.line
                            font: Theme.bodySmall
                            color: step.current ? Theme.onPrimaryContainer : Theme.muted
                        }
                    }
                    AppButton {
                        objectName: "guideStart"
                        visible: step.current
                        text: qsTr("Start")
                        onClicked: card.run(step.modelData.key)
                    }
                    Icon { visible: !step.done && !step.current; name: "chevron_right"; color: Theme.muted }
                }
                MouseArea {
                    id: tap
                    anchors.fill: parent
                    z: -1
                    enabled: !step.done
                    cursorShape: enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
                    onClicked: card.run(step.modelData.key)
                }
            }
        }
        AppButton {
            objectName: "guideHide"
            Layout.alignment: Qt.AlignRight
            kind: "text"
            text: qsTr("Hide")
            onClicked: guide.hide()
        }
    }
}
