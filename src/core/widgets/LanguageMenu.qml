import QtQuick
import QtQuick.Controls.Basic
import Ostrelo

// A small bordered button with the language code; its menu offers Deutsch, Shqip, English.
AbstractButton {
    id: control
    objectName: "languageMenu"
    readonly property string language: Preferences.locale.language
    hoverEnabled: true
    implicitHeight: 36
    leftPadding: 10
    rightPadding: 6
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    ToolTip.visible: hovered
    ToolTip.text: qsTr("Language")
    // The menu is made when first opened: a page that shows the button does not pay for it.
    onClicked: {
        menu.active = true
        menu.item.open()
    }
    background: Rectangle {
        radius: Theme.radiusChip
        color: Theme.surfaceLowest
        border.color: Theme.outline
    }
    contentItem: Row {
        id: row
        spacing: 2
        Text {
            text: control.language.toUpperCase()
            font: Theme.labelLarge
            color: Theme.onSurface
            anchors.verticalCenter: parent.verticalCenter
        }
        Icon { name: "expand_more"; size: 18; anchors.verticalCenter: parent.verticalCenter }
    }
    Loader {
        id: menu
        active: false
        sourceComponent: Menu {
            y: control.height + 4
            Repeater {
                model: [{ code: "de", name: "Deutsch" }, { code: "sq", name: "Shqip" }, { code: "en", name: "English" }]
                MenuItem {
                    required property var modelData
                    objectName: "language_" + modelData.code
                    text: modelData.name
                    checkable: true
                    checked: control.language === modelData.code
                    onTriggered: Preferences.locale.setLanguage(modelData.code)
                }
            }
        }
    }
}
