import QtQuick
import QtQuick.Layouts
import Ostrelo

// The head of a page: back button, badge, title and subtitle, actions and a close button.
// From 760 of its own width all in one row (while each action fits into half of it); else
// a row of back/badge/close, then the title, then the actions wrapped below. Optional: an element right after the title (e.g. a
// menu button) and a subtitle element in place of the subtitle text (e.g. text and pills).
Item {
    id: root
    property string title: ""
    property string subtitle: ""
    property bool showBack: false
    property string backTooltip: ""
    property bool showClose: false
    property string closeTooltip: ""
    property Component badge: null
    property Component titleTrailing: null
    property Component subtitleContent: null
    default property alias actions: actionFlow.data
    signal back()
    signal close()
    // The widest visible action: the actions share the row with the title only while each of
    // them fits into the half they get there; otherwise they wrap below the title.
    readonly property real widestAction: {
        let widest = 0
        for (let i = 0; i < actionFlow.children.length; ++i) {
            const action = actionFlow.children[i]
            if (action.visible)
                widest = Math.max(widest, action.implicitWidth)
        }
        return widest
    }
    readonly property bool wide: width >= 760 && widestAction <= width / 2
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
                objectName: "pageClose"
                visible: root.showClose
                iconName: "close"
                tooltip: root.closeTooltip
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
            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.space8
                // The title's width on one line (the wrapped text's own implicit width follows
                // its wrapping, so it cannot say how wide the title wants to be).
                TextMetrics {
                    id: titleMetrics
                    font: Theme.headlineSmall
                    text: root.title
                }
                AppText {
                    objectName: "pageTitle"
                    Layout.fillWidth: true
                    Layout.maximumWidth: Math.ceil(titleMetrics.advanceWidth) + 2
                    text: root.title
                    font: Theme.headlineSmall
                }
                Loader {
                    active: root.titleTrailing !== null
                    visible: active
                    sourceComponent: root.titleTrailing
                    Layout.alignment: Qt.AlignVCenter
                }
                // Takes the rest of the row, so that a short title without subtitle still
                // leaves the actions at the far end.
                Item { Layout.fillWidth: true }
            }
            AppText {
                objectName: "pageSubtitle"
                Layout.fillWidth: true
                visible: root.subtitle.length > 0 && root.subtitleContent === null
                text: root.subtitle
                color: Theme.muted
            }
            Loader {
                Layout.fillWidth: true
                active: root.subtitleContent !== null
                visible: active
                sourceComponent: root.subtitleContent
            }
        }
        Flow {
            id: actionFlow
            Layout.fillWidth: !root.wide
            Layout.maximumWidth: root.wide ? root.width / 2 : root.width
            spacing: Theme.space8
        }
        SquareIconButton {
            objectName: "pageClose"
            visible: root.wide && root.showClose
            iconName: "close"
            tooltip: root.closeTooltip
            onClicked: root.close()
        }
    }
}
