import QtQuick
import QtQuick.Layouts
import Ostrelo

// Language and appearance; a choice takes effect at once and is remembered.
AppCard {
    id: card
    readonly property var languages: ["de", "sq", "en"]
    readonly property var modes: ["system", "light", "dark"]
    Layout.fillWidth: true
    Layout.preferredHeight: column.implicitHeight + 2 * padding

    ColumnLayout {
        id: column
        width: parent.width
        spacing: Theme.space12
        RowLayout {
            spacing: Theme.space8
            Icon { name: "translate"; size: 22; color: Theme.primary }
            AppText { text: qsTr("Language"); font: Theme.titleSmall }
        }
        SegmentedControl {
            objectName: "languageChoice"
            Layout.fillWidth: true
            options: [{ key: "de", label: "DE" }, { key: "sq", label: "SQ" }, { key: "en", label: "EN" }]
            currentIndex: Math.max(0, card.languages.indexOf(Preferences.locale.language))
            onActivated: index => Preferences.locale.setLanguage(card.languages[index])
        }
        Rectangle {
            Layout.fillWidth: true
            Layout.topMargin: Theme.space4
            implicitHeight: 1
            color: Theme.outline
        }
        RowLayout {
            spacing: Theme.space8
            Icon { name: "contrast"; size: 22; color: Theme.primary }
            AppText { text: qsTr("Appearance"); font: Theme.titleSmall }
        }
        AppText {
            Layout.fillWidth: true
            text: qsTr("Light is the default. Dark only if you want it.")
            color: Theme.muted
            wrapMode: Text.Wrap
        }
        SegmentedControl {
            objectName: "themeChoice"
            Layout.fillWidth: true
            options: [{ key: "system", label: qsTr("System") },
                      { key: "light", label: qsTr("Light") },
                      { key: "dark", label: qsTr("Dark") }]
            currentIndex: Math.max(0, card.modes.indexOf(Preferences.themeMode.mode))
            onActivated: index => Preferences.themeMode.setMode(card.modes[index])
        }
    }
}
