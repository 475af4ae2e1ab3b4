import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtQuick.Window
import Ostrelo

// The frame of the sign-in and sign-up pages: from 940 wide a brand pane (5 parts) beside
// the form pane (6 parts); narrower, the form pane alone, headed by the brand mark.
Item {
    id: root
    property string title: ""
    property string subtitle: ""
    default property alias content: formColumn.data
    readonly property bool split: width >= 940
    // Whether the page has been on screen for a frame.
    property bool shown: false

    Connections {
        target: root.Window.window
        enabled: !root.shown
        function onFrameSwapped() { root.shown = true }
    }

    Rectangle { anchors.fill: parent; color: Theme.surface }

    RowLayout {
        anchors.fill: parent
        spacing: 0
        Rectangle {
            objectName: "brandPane"
            visible: root.split
            Layout.fillHeight: true
            Layout.preferredWidth: root.width * 5 / 11
            color: Theme.brandPane
            // Made only while the window is wide enough to show it.
            Loader {
                anchors.verticalCenter: parent.verticalCenter
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.margins: Theme.space48
                active: root.split
                sourceComponent: ColumnLayout {
                    spacing: Theme.space16
                    BrandMark { size: 56 }
                    Text { text: "Ostrelo"; color: Theme.onBrandPane; font: Theme.displaySmall }
                    Text {
                        Layout.fillWidth: true
                        text: qsTr("Sites, hours, photos and quotes in one place.")
                        color: Theme.onBrandPaneMuted
                        font: Theme.titleMedium
                        wrapMode: Text.Wrap
                    }
                    Repeater {
                        model: [qsTr("Hours per worker — we do the sums"),
                                qsTr("Unlimited photos, shrunk automatically"),
                                qsTr("Print the monthly report or send it as a PDF")]
                        RowLayout {
                            required property string modelData
                            Layout.fillWidth: true
                            spacing: 10
                            Icon {
                                Layout.preferredWidth: 20
                                Layout.preferredHeight: 20
                                Layout.alignment: Qt.AlignTop
                                name: "check_circle"
                                color: Theme.brandPaneAccent
                                size: 20
                            }
                            Text { Layout.fillWidth: true; text: modelData; color: Theme.onBrandPane; font: Theme.bodyLarge; wrapMode: Text.Wrap }
                        }
                    }
                }
            }
        }
        Flickable {
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentHeight: Math.max(height, pane.implicitHeight + 96)
            clip: true
            ColumnLayout {
                id: pane
                width: Math.min(460, parent.width - 2 * Theme.space16)
                x: (parent.width - width) / 2
                y: Math.max(72, (parent.height - implicitHeight) / 2)
                spacing: Theme.space16
                Loader {
                    active: !root.split
                    visible: active
                    Layout.alignment: Qt.AlignHCenter
                    sourceComponent: ColumnLayout {
                        spacing: Theme.space8
                        BrandMark { size: 64; Layout.alignment: Qt.AlignHCenter }
                        Text { Layout.alignment: Qt.AlignHCenter; text: "Ostrelo"; font: Theme.headlineMedium; color: Theme.onSurface }
                    }
                }
                AppCard {
                    Layout.fillWidth: true
                    padding: Theme.space24
                    implicitHeight: cardColumn.implicitHeight + 2 * padding
                    // The card eases to a new height when its form changes, not while it
                    // first takes its height.
                    Behavior on implicitHeight {
                        enabled: root.shown
                        NumberAnimation { duration: 220 }
                    }
                    ColumnLayout {
                        id: cardColumn
                        width: parent.width
                        spacing: Theme.space16
                        AppText { objectName: "authTitle"; Layout.fillWidth: true; text: root.title; font: Theme.headlineSmall }
                        AppText { objectName: "authSubtitle"; Layout.fillWidth: true; text: root.subtitle; color: Theme.muted }
                        ColumnLayout { id: formColumn; Layout.fillWidth: true; spacing: 14 }
                    }
                }
            }
        }
    }
    LanguageMenu {
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: Theme.space16
    }
}
