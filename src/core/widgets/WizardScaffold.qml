import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Ostrelo

// The frame of multi-step flows: eyebrow, title, subtitle, the step's body, an error line,
// the buttons and a segmented progress bar. While busy the buttons are disabled and the
// primary one shows a spinner.
Flickable {
    id: root
    property string eyebrow: ""
    property string eyebrowAction: ""
    property string title: ""
    property string subtitle: ""
    property string errorText: ""
    property string backText: ""
    property string secondaryText: ""
    property string primaryText: ""
    property bool primaryEnabled: true
    property bool busy: false
    property int steps: 1
    property int step: 0 // zero-based current step
    default property alias body: bodyColumn.data
    property alias extras: extrasColumn.data
    signal eyebrowClicked()
    signal backClicked()
    signal secondaryClicked()
    signal primaryClicked()
    contentHeight: column.implicitHeight + 48
    clip: true

    ColumnLayout {
        id: column
        width: Math.min(620, root.width - 32)
        x: (root.width - width) / 2
        y: 24
        spacing: Theme.space12
        RowLayout {
            AppText { text: root.eyebrow; font: Theme.labelMedium; color: Theme.muted; Layout.fillWidth: true }
            AppButton { visible: root.eyebrowAction.length > 0; kind: "text"; text: root.eyebrowAction; onClicked: root.eyebrowClicked() }
        }
        AppText { objectName: "wizardTitle"; Layout.fillWidth: true; text: root.title; font: Theme.headlineMedium }
        AppText { Layout.fillWidth: true; text: root.subtitle; color: Theme.muted; visible: text.length > 0 }
        ColumnLayout { id: bodyColumn; Layout.fillWidth: true; spacing: Theme.space12 }
        AppText { objectName: "wizardError"; Layout.fillWidth: true; text: root.errorText; color: Theme.error; visible: text.length > 0 }
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.space8
            AppButton {
                visible: root.backText.length > 0
                kind: "text"
                iconName: "arrow_back"
                text: root.backText
                enabled: !root.busy
                onClicked: root.backClicked()
            }
            Item { Layout.fillWidth: true }
            AppButton {
                visible: root.secondaryText.length > 0
                kind: "text"
                text: root.secondaryText
                enabled: !root.busy
                onClicked: root.secondaryClicked()
            }
            AppButton {
                objectName: "wizardPrimary"
                text: root.primaryText
                busy: root.busy
                enabled: !root.busy && root.primaryEnabled
                onClicked: root.primaryClicked()
            }
        }
        ColumnLayout { id: extrasColumn; Layout.fillWidth: true }
        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: Theme.space8
            spacing: 6
            Repeater {
                model: root.steps
                Rectangle {
                    required property int index
                    Layout.fillWidth: true
                    height: 4
                    radius: Theme.radiusHairline
                    color: index <= root.step ? Theme.primary : Theme.outline
                }
            }
        }
    }
}
