import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Ostrelo

// The frame of a flow of several steps (sign-up, company setup): at most 620 wide and
// scrollable, an eyebrow line with an optional text button at its right, the title, the
// subtitle, the step's body, an error line, the buttons (back, a secondary text button,
// the primary button), optional extras below them, and a bar of one segment per step.
// While busy the buttons are disabled and the primary one shows a progress indicator.
Item {
    id: root
    property string eyebrow: ""
    property string eyebrowAction: ""
    property string title: ""
    property string subtitle: ""
    property string errorText: ""
    property int steps: 1
    property int step: 0
    property bool busy: false
    property bool showBack: false
    property string backText: qsTr("Back")
    property string secondaryText: ""
    property string primaryText: ""
    default property alias body: bodyColumn.data
    property alias extras: extrasColumn.data
    signal eyebrowActionClicked()
    signal back()
    signal secondary()
    signal primary()

    Rectangle { anchors.fill: parent; color: Theme.surface }

    Flickable {
        id: flick
        anchors.fill: parent
        contentHeight: Math.max(height, column.implicitHeight + 2 * Theme.space32)
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        ColumnLayout {
            id: column
            width: Math.min(620, flick.width - 2 * Theme.space24)
            x: (flick.width - width) / 2
            y: Theme.space32
            spacing: Theme.space16

            RowLayout {
                Layout.fillWidth: true
                AppText {
                    objectName: "wizardEyebrow"
                    Layout.fillWidth: true
                    text: root.eyebrow
                    color: Theme.primary
                    font: Theme.labelLarge
                    elide: Text.ElideRight
                }
                AppButton {
                    objectName: "wizardEyebrowAction"
                    visible: root.eyebrowAction.length > 0
                    kind: "text"
                    text: root.eyebrowAction
                    enabled: !root.busy
                    onClicked: root.eyebrowActionClicked()
                }
            }
            Text {
                objectName: "wizardTitle"
                Layout.fillWidth: true
                text: root.title
                font: Theme.headlineMedium
                color: Theme.onSurface
                wrapMode: Text.Wrap
            }
            AppText {
                objectName: "wizardSubtitle"
                Layout.fillWidth: true
                visible: text.length > 0
                text: root.subtitle
                color: Theme.muted
                wrapMode: Text.Wrap
            }
            ColumnLayout {
                id: bodyColumn
                Layout.fillWidth: true
                Layout.topMargin: Theme.space8
                spacing: Theme.space12
            }
            AppText {
                objectName: "wizardError"
                Layout.fillWidth: true
                visible: text.length > 0
                text: root.errorText
                color: Theme.error
                wrapMode: Text.Wrap
            }
            // Back at the left, the other two at the right; wrapped when the row is too narrow.
            Flow {
                id: buttons
                Layout.fillWidth: true
                Layout.topMargin: Theme.space8
                spacing: Theme.space8
                AppButton {
                    id: backButton
                    objectName: "wizardBack"
                    visible: root.showBack
                    kind: "text"
                    iconName: "arrow_back"
                    text: root.backText
                    enabled: !root.busy
                    onClicked: root.back()
                }
                Item {
                    height: 1
                    width: Math.max(0, buttons.width - (backButton.visible ? backButton.implicitWidth + buttons.spacing : 0)
                                       - (secondaryButton.visible ? secondaryButton.implicitWidth + buttons.spacing : 0)
                                       - primaryButton.implicitWidth - buttons.spacing)
                }
                AppButton {
                    id: secondaryButton
                    objectName: "wizardSecondary"
                    visible: root.secondaryText.length > 0
                    kind: "text"
                    text: root.secondaryText
                    enabled: !root.busy
                    onClicked: root.secondary()
                }
                AppButton {
                    id: primaryButton
                    objectName: "wizardPrimary"
                    text: root.primaryText
                    busy: root.busy
                    enabled: !root.busy
                    onClicked: root.primary()
                }
            }
            ColumnLayout {
                id: extrasColumn
                Layout.fillWidth: true
                spacing: Theme.space8
            }
            RowLayout {
                objectName: "wizardProgress"
                Layout.fillWidth: true
                Layout.topMargin: Theme.space8
                spacing: 6
                Repeater {
                    model: root.steps
                    Rectangle {
                        required property int index
                        Layout.fillWidth: true
                        implicitHeight: 4
                        radius: height / 2
                        color: index <= root.step ? Theme.primary : Theme.outline
                    }
                }
            }
        }
    }
}
