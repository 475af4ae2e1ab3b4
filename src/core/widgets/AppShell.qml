import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtQuick.Window
import Ostrelo

// The frame around the screens of the shell: the rail from 1080 wide, else the bottom bar
// with its "More" sheet; the top bar with the company; the viewing-company bar.
Item {
    id: root
    objectName: "appShell"
    property Component page
    readonly property bool wide: Window.width >= Theme.railFrom

    ShellViewModel { id: shell }

    RowLayout {
        anchors.fill: parent
        spacing: 0

        // Rail
        Rectangle {
            objectName: "rail"
            visible: root.wide
            Layout.preferredWidth: 252
            Layout.fillHeight: true
            color: Theme.surfaceLowest
            Rectangle { anchors.right: parent.right; width: 1; height: parent.height; color: Theme.outline }
            ColumnLayout {
                anchors.fill: parent
                anchors.margins: 12
                spacing: 8
                RowLayout {
                    Layout.fillWidth: true
                    Layout.margins: 4
                    spacing: 12
                    CompanyLogo { logo: shell.companyLogo; name: shell.companyName; size: 48 }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 2
                        AppText {
                            objectName: "railCompanyName"
                            Layout.fillWidth: true
                            text: shell.companyName
                            font: Theme.titleMedium
                            maximumLineCount: 2
                            elide: Text.ElideRight
                        }
                        AppText {
                            objectName: "railRole"
                            visible: text.length > 0
                            text: shell.roleLabel
                            font: Theme.bodySmall
                            color: Theme.muted
                        }
                    }
                }
                Flickable {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    contentHeight: railSections.implicitHeight
                    clip: true
                    NavSections {
                        id: railSections
                        width: parent.width
                        sections: shell.sections
                        onChosen: route => shell.open(route)
                    }
                }
                Rectangle { visible: shell.signedIn; Layout.fillWidth: true; height: 1; color: Theme.outline }
                AbstractButton {
                    objectName: "railUser"
                    visible: shell.signedIn
                    Layout.fillWidth: true
                    implicitHeight: 52
                    onClicked: shell.open("settings")
                    contentItem: RowLayout {
                        spacing: 10
                        Rectangle {
                            width: 34; height: 34; radius: height / 2
                            color: Theme.primaryContainer
                            Text { anchors.centerIn: parent; text: shell.userInitial; font: Theme.titleSmall; color: Theme.onPrimaryContainer }
                        }
                        Text { Layout.fillWidth: true; text: shell.userName; font: Theme.titleSmall; color: Theme.onSurface; elide: Text.ElideRight }
                        Icon { name: "chevron_right"; color: Theme.muted }
                    }
                }
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 0

            // Top bar
            Rectangle {
                Layout.fillWidth: true
                implicitHeight: 64
                color: Theme.surface
                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: 16
                    anchors.rightMargin: 16
                    AppText {
                        objectName: "topBarCompanyName"
                        visible: !root.wide
                        Layout.fillWidth: true
                        text: shell.companyName
                        font: Theme.titleLarge
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                    Item { Layout.fillWidth: true; visible: root.wide }
                    AbstractButton {
                        objectName: "topBarLogo"
                        implicitWidth: 44
                        implicitHeight: 44
                        hoverEnabled: true
                        ToolTip.visible: hovered
                        ToolTip.text: qsTr("Settings")
                        onClicked: shell.open("settings")
                        contentItem: CompanyLogo { logo: shell.companyLogo; name: shell.companyName; size: 44 }
                    }
                }
            }

            // Viewing-company bar
            Rectangle {
                objectName: "viewingBar"
                visible: shell.viewingCompany.length > 0
                Layout.fillWidth: true
                implicitHeight: 48
                color: Theme.primaryContainer
                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: 16
                    anchors.rightMargin: 8
                    Icon { name: "visibility"; color: Theme.onPrimaryContainer }
                    AppText {
                        Layout.fillWidth: true
                        text: qsTr("You are looking at %1").arg(shell.viewingCompany)
                        color: Theme.onPrimaryContainer
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                    AppButton { kind: "text"; iconName: "logout"; text: qsTr("Back to my company") }
                }
            }

            Loader {
                objectName: "shellPage"
                Layout.fillWidth: true
                Layout.fillHeight: true
                sourceComponent: root.page
            }

            // Bottom bar
            Rectangle {
                objectName: "bottomBar"
                visible: !root.wide
                Layout.fillWidth: true
                implicitHeight: 68
                color: Theme.surfaceLowest
                Rectangle { width: parent.width; height: 1; color: Theme.outline }
                RowLayout {
                    anchors.fill: parent
                    spacing: 0
                    Repeater {
                        model: shell.bottomItems
                        AbstractButton {
                            required property var modelData
                            required property int index
                            readonly property bool selected: index === shell.bottomIndex
                            objectName: "bottom_" + (modelData.route.length > 0 ? modelData.route : "more")
                            Layout.fillWidth: true
                            Layout.fillHeight: true
                            onClicked: modelData.route.length > 0 ? shell.open(modelData.route) : moreSheet.open()
                            contentItem: Column {
                                spacing: 2
                                topPadding: 8
                                Rectangle {
                                    width: 56; height: 30; radius: height / 2
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    color: selected ? Theme.primaryContainer : "transparent"
                                    Icon { anchors.centerIn: parent; name: modelData.icon; color: selected ? Theme.onPrimaryContainer : Theme.muted }
                                }
                                Text {
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    text: modelData.label
                                    font: Theme.labelMedium
                                    color: selected ? Theme.onSurface : Theme.muted
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    // The "More" sheet: a dimmed backdrop and a sheet from the bottom (radius 22 at the top).
    Item {
        id: moreSheet
        objectName: "moreSheet"
        property bool shown: false
        function open() { shown = true }
        function close() { shown = false }
        anchors.fill: parent
        visible: shown
        z: 50
        Rectangle {
            anchors.fill: parent
            color: Theme.scrim
            MouseArea { anchors.fill: parent; onClicked: moreSheet.close() }
        }
        Rectangle {
            width: parent.width
            height: Math.min(sheetColumn.implicitHeight + 40, parent.height * 0.8)
            anchors.bottom: parent.bottom
            color: Theme.surfaceLowest
            radius: Theme.radiusSheet
            Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 22; color: parent.color }
            MouseArea { anchors.fill: parent } // taps on the sheet stay on the sheet
            Flickable {
                anchors.fill: parent
                anchors.margins: 16
                anchors.topMargin: 20
                contentHeight: sheetColumn.implicitHeight
                clip: true
                NavSections {
                    id: sheetColumn
                    width: parent.width
                    sections: shell.moreSections
                    onChosen: route => { moreSheet.close(); shell.open(route) }
                }
            }
        }
    }
}
