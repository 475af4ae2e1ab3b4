import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Ostrelo

// A text field of several lines: it grows from `minimumLines` to `maximumLines` and scrolls
// beyond. Enter starts a new line; Tab and Shift+Tab move the focus on, as in a form.
ScrollView {
    id: root
    property alias text: area.text
    property alias field: area
    property alias placeholder: area.placeholderText
    property int minimumLines: 2
    property int maximumLines: 4
    signal edited(string text)
    readonly property real lineHeight: fontMetrics.height * 1.0
    readonly property real textPadding: area.topPadding + area.bottomPadding
    implicitHeight: Math.min(Math.max(area.implicitHeight, minimumLines * lineHeight + textPadding),
                             maximumLines * lineHeight + textPadding)
    ScrollBar.horizontal.policy: ScrollBar.AlwaysOff
    FontMetrics { id: fontMetrics; font: Theme.bodyLarge }
    TextArea {
        id: area
        font: Theme.bodyLarge
        color: Theme.onSurface
        placeholderTextColor: Theme.muted
        wrapMode: TextEdit.Wrap
        selectByMouse: true
        leftPadding: 14
        rightPadding: 14
        topPadding: 12
        bottomPadding: 12
        onTextChanged: if (activeFocus) root.edited(text)
        Keys.onTabPressed: event => {
            const next = area.nextItemInFocusChain(true)
            if (next) next.forceActiveFocus(Qt.TabFocusReason)
        }
        Keys.onBacktabPressed: event => {
            const previous = area.nextItemInFocusChain(false)
            if (previous) previous.forceActiveFocus(Qt.BacktabFocusReason)
        }
        background: Rectangle {
            radius: Theme.radiusField
            color: Theme.surfaceLowest
            border.width: area.activeFocus ? 2 : 1
            border.color: area.activeFocus ? Theme.primary : Theme.outline
        }
    }
}
