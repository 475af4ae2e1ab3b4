import QtQuick
import QtQuick.Layouts
import Ostrelo

// The head of a page: back button, badge, title and subtitle, actions and a close button.
// From 760 of its own width all in one row; narrower, a row of back/badge/close, then the
// title, then the actions wrapped below.
Item {
    id: root
    property string title: ""
    property string subtitle: ""
    property bool showBack: false
    property string backTooltip: ""
    property bool showClose: false
    property Component badge: null
    default property alias actions: actionFlow.data
    signal back()
    signal close()
    readonly property bool wide: width >= 760
    implicitHeight: layout.implicitHeight

    GridLayout {
        id: layout
        width: parent.width
        columns: root.wide ? 5 : 1
        rowSpacing: 12
        columnSpacing: 12

        // Narrow: the top row (only when there is something to show in it).
        RowLayout {
            visible: !root.wide && (root.showBack || root.badge !== null || root.showClose)
            Layout.fillWidth: true
            SquareIconButton {
                objectName: "pageBack"
                visible: root.showBack
                iconName: "arrow_back"
                tooltip: root.backTooltip
                onClicked: root.back()
            }
            Loader { sourceComponent: root.badge; active: root.badge !== null }
            Item { Layout.fillWidth: true }
            SquareIconButton {
                visible: root.showClose
                iconName: "close"
                onClicked: root.close()
            }
        }
        SquareIconButton {
            objectName: "pageBack"
            visible: root.wide && root.showBack
            iconName: "arrow_back"
            tooltip: root.backTooltip
            onClicked: root.back()
        }
        Loader {
            visible: root.wide && root.badge !== null
            sourceComponent: root.badge
            active: root.badge !== null
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            AppText {
                objectName: "pageTitle"
                Layout.fillWidth: true
                text: root.title
                font: Theme.headlineSmall
            }
            AppText {
                objectName: "pageSubtitle"
                Layout.fillWidth: true
                visible: root.subtitle.length > 0
                text: root.subtitle
                color: Theme.muted
            }
        }
        Flow {
            id: actionFlow
            Layout.fillWidth: !root.wide
            Layout.maximumWidth: root.wide ? root.width / 2 : root.width
            spacing: Theme.space8
        }
        SquareIconButton {
            visible: root.wide && root.showClose
            iconName: "close"
            onClicked: root.close()
        }
    }
}
