import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Ostrelo

// A row of segments on a raised track, one of them chosen. `options` lists the segments as
// texts or as objects { key, label, icon, tooltip } (a segment may show only its icon, with
// the tooltip); each segment is named "<objectName>_<key>" (the index when there is no key).
// Choosing a segment — a click, or the arrow, Home and End keys while the control has
// focus — emits `activated(index)`; the owner sets `currentIndex`.
FocusScope {
    id: root
    property var options: []
    property int currentIndex: 0
    signal activated(int index)

    function keyAt(index) {
        const option = options[index]
        return typeof option === "object" && option.key !== undefined ? String(option.key) : String(index)
    }
    function iconAt(index) {
        const option = options[index]
        return typeof option === "object" && option.icon !== undefined ? String(option.icon) : ""
    }
    function tooltipAt(index) {
        const option = options[index]
        return typeof option === "object" && option.tooltip !== undefined ? String(option.tooltip) : ""
    }
    function labelAt(index) {
        const option = options[index]
        return typeof option === "object" ? option.label : String(option)
    }
    function choose(index) {
        if (index >= 0 && index < options.length && index !== currentIndex)
            activated(index)
    }

    implicitHeight: 44
    implicitWidth: row.implicitWidth + 2 * Theme.space4
    activeFocusOnTab: true
    Accessible.role: Accessible.PageTabList

    Keys.onLeftPressed: choose(currentIndex - 1)
    Keys.onRightPressed: choose(currentIndex + 1)
    Keys.onPressed: event => {
        if (event.key === Qt.Key_Home) {
            choose(0)
            event.accepted = true
        } else if (event.key === Qt.Key_End) {
            choose(options.length - 1)
            event.accepted = true
        }
    }

    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusButton
        color: Theme.surfaceHigh
        border.width: root.activeFocus ? 2 : 0
        border.color: Theme.primary
    }
    RowLayout {
        id: row
        anchors.fill: parent
        anchors.margins: Theme.space4
        spacing: Theme.space4
        Repeater {
            model: root.options.length
            AbstractButton {
                id: segment
                required property int index
                readonly property bool selected: index === root.currentIndex
                objectName: (root.objectName.length > 0 ? root.objectName : "segment") + "_" + root.keyAt(index)
                text: root.labelAt(index)
                focusPolicy: Qt.NoFocus
                checkable: false
                hoverEnabled: true
                ToolTip.visible: hovered && root.tooltipAt(index).length > 0
                ToolTip.text: root.tooltipAt(index)
                Accessible.name: text.length > 0 ? text : root.tooltipAt(index)
                Accessible.role: Accessible.PageTab
                Accessible.checked: selected
                Layout.fillWidth: true
                Layout.fillHeight: true
                implicitWidth: content.implicitWidth + 2 * Theme.space16
                onClicked: root.choose(index)
                background: Rectangle {
                    radius: Theme.radiusButton - Theme.space4
                    color: segment.selected ? Theme.surfaceLowest : "transparent"
                    border.width: segment.selected ? 1 : 0
                    border.color: Theme.outline
                }
                contentItem: Item {
                    implicitWidth: content.implicitWidth
                    implicitHeight: content.implicitHeight
                    Row {
                        id: content
                        anchors.centerIn: parent
                        spacing: Theme.space8
                        Icon {
                            visible: name.length > 0
                            name: root.iconAt(segment.index)
                            size: 18
                            anchors.verticalCenter: parent.verticalCenter
                        }
                        Text {
                            id: label
                            visible: text.length > 0
                            width: Math.min(implicitWidth, Math.max(0, segment.availableWidth - x))
                            text: segment.text
                            font: Theme.labelLarge
                            color: Theme.onSurface
                            elide: Text.ElideRight
                            anchors.verticalCenter: parent.verticalCenter
                        }
                    }
                }
            }
        }
    }
}
