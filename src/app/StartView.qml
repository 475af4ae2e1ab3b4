import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Ostrelo

// The first screen until the navigation frame arrives: brand, month and its sites.
Item {
    id: root

    StartViewModel {
        id: viewModel
    }

    ColumnLayout {
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 520)
        spacing: 16

        Image {
            Layout.alignment: Qt.AlignHCenter
            source: "qrc:/Ostrelo/assets/brand/logo.png"
            sourceSize.width: 96
            sourceSize.height: 96
            fillMode: Image.PreserveAspectFit
        }
        Label {
            objectName: "appName"
            Layout.alignment: Qt.AlignHCenter
            text: "Ostrelo"
            font.pixelSize: 32
            font.weight: Font.Bold
            color: "#1C1B1A"
        }
        Label {
            objectName: "tagline"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: qsTr("The daily site log for building trades")
            font.pixelSize: 16
            color: "#5C5A57"
        }
        Label {
            objectName: "monthLabel"
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 16
            text: viewModel.monthLabel
            font.pixelSize: 20
            font.weight: Font.Bold
            color: "#1C1B1A"
        }
        Label {
            objectName: "sitesStatus"
            Layout.alignment: Qt.AlignHCenter
            visible: viewModel.loading || viewModel.errorText.length > 0 || viewModel.siteNames.length === 0
            text: viewModel.errorText.length > 0 ? viewModel.errorText
                                             : viewModel.loading ? qsTr("Loading…") : qsTr("No sites this month")
            color: "#5C5A57"
        }
        Repeater {
            model: viewModel.siteNames
            delegate: Rectangle {
                required property string modelData
                objectName: "siteCard"
                Layout.fillWidth: true
                implicitHeight: 52
                radius: 12
                color: "#FFFFFF"
                border.color: "#E4E1DC"
                Label {
                    anchors.fill: parent
                    anchors.leftMargin: 16
                    anchors.rightMargin: 16
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                    text: parent.modelData
                    font.pixelSize: 15
                    color: "#1C1B1A"
                }
            }
        }
    }
}
