import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Ostrelo

// The filter strip above a list: search, person choice, an extra control and "Clear
// filters". Narrower than 640 and closed, only a "Filters" button shows.
Item {
    id: root
    property bool oneLine: false
    property bool startOpen: false
    property alias searchText: search.text
    property string searchHint: ""
    property var people: []        // names
    property string selectedPerson: ""
    property bool filterActive: false
    property Component extra: null
    signal searchEdited(string text)
    signal personChosen(string name) // "" for all people
    signal cleared()
    property bool open: startOpen || filterActive
    readonly property bool narrow: width < 640
    implicitHeight: content.implicitHeight

    TextField {
        id: search
        visible: false
        placeholderText: root.searchHint
        onTextEdited: root.searchEdited(text)
    }

    Loader {
        id: content
        width: parent.width
        sourceComponent: root.oneLine ? lineBar : (root.narrow && !root.open ? closedBar : cardBar)
    }

    Component {
        id: closedBar
        RowLayout {
            AppButton {
                objectName: "filtersButton"
                kind: "outlined"
                iconName: "filter_list"
                text: root.filterActive ? qsTr("Filters active") : qsTr("Filters")
                onClicked: root.open = true
            }
        }
    }
    Component {
        id: lineBar
        Flow {
            spacing: 8
            Loader { sourceComponent: searchField; width: 280 }
            Loader { sourceComponent: personBox; width: 220; active: root.people.length > 0; visible: active }
            Loader { sourceComponent: root.extra; active: root.extra !== null }
            Loader { sourceComponent: clearButton; active: root.filterActive }
        }
    }
    Component {
        id: cardBar
        AppCard {
            padding: 12
            implicitHeight: cardColumn.implicitHeight + 24
            ColumnLayout {
                id: cardColumn
                width: parent.width
                spacing: 8
                RowLayout {
                    Icon { name: "filter_list"; size: 16; color: Theme.muted }
                    Text { text: qsTr("Filters").toUpperCase(); font: Theme.labelSmall; color: Theme.muted }
                }
                Flow {
                    Layout.fillWidth: true
                    spacing: 8
                    Loader { sourceComponent: searchField; width: root.narrow ? parent.width : 320 }
                    Loader {
                        sourceComponent: personBox
                        width: root.narrow ? parent.width : 240
                        active: root.people.length > 0
                        visible: active
                    }
                    Loader { sourceComponent: root.extra; active: root.extra !== null }
                    Loader { sourceComponent: clearButton; active: root.filterActive }
                    AppButton {
                        visible: root.narrow
                        kind: "text"
                        iconName: "expand_less"
                        text: qsTr("Filters")
                        onClicked: root.open = false
                    }
                }
            }
        }
    }
    Component {
        id: searchField
        SearchField {
            objectName: "filterSearch"
            text: search.text
            placeholderText: root.searchHint
            onTextEdited: { search.text = text; root.searchEdited(text) }
        }
    }
    Component {
        id: personBox
        ComboBox {
            id: person
            objectName: "filterPerson"
            implicitHeight: 44
            font: Theme.bodyMedium
            model: [qsTr("All people")].concat(root.people)
            currentIndex: Math.max(0, root.people.indexOf(root.selectedPerson) + 1)
            onActivated: index => root.personChosen(index === 0 ? "" : root.people[index - 1])
            contentItem: Text {
                leftPadding: Theme.space12
                rightPadding: person.indicator.width + Theme.space8
                text: person.displayText
                font: person.font
                color: Theme.onSurface
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
            }
            indicator: Icon {
                x: person.width - width - Theme.space12
                anchors.verticalCenter: parent.verticalCenter
                name: "expand_more"
                color: Theme.muted
            }
            background: Rectangle {
                radius: Theme.radiusField
                color: person.down ? Theme.surfaceHigh : Theme.surfaceLowest
                border.width: person.visualFocus ? 2 : 1
                border.color: person.visualFocus ? Theme.primary : Theme.outline
            }
        }
    }
    Component {
        id: clearButton
        AppButton {
            objectName: "clearFilters"
            kind: "text"
            iconName: "close"
            text: qsTr("Clear filters")
            onClicked: root.cleared()
        }
    }
}
