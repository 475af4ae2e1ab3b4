import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Ostrelo

// One site's month: its name, who worked there and pills with the time, the number of people
// and entries and the last day worked. Tapping opens the site's log. `crew` is a map of
// `crewCard` (C++).
AppCard {
    id: card
    required property var crew
    objectName: "crewCard_" + crew.name
    clickable: true
    implicitHeight: column.implicitHeight + 2 * padding
    onClicked: Navigator.open("site", { siteId: crew.siteId }, { year: crew.year, month: crew.month })
    Accessible.role: Accessible.Button
    Accessible.name: crew.name

    ColumnLayout {
        id: column
        width: card.width - 2 * card.padding
        spacing: Theme.space8
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.space12
            Rectangle {
                implicitWidth: 36
                implicitHeight: 36
                radius: Theme.radiusButton
                color: Theme.primaryContainer
                Icon { anchors.centerIn: parent; name: "construction"; color: Theme.onPrimaryContainer }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                AppText {
                    Layout.fillWidth: true
                    text: card.crew.name
                    font: Theme.titleSmall
                    elide: Text.ElideRight
                    wrapMode: Text.NoWrap
                }
                AppText {
                    objectName: "crewWorkers"
                    Layout.fillWidth: true
                    text: card.crew.workers
                    color: Theme.muted
                    elide: Text.ElideRight
                    maximumLineCount: 2
                }
            }
            Icon { name: "chevron_right"; color: Theme.muted }
        }
        Flow {
            Layout.fillWidth: true
            spacing: Theme.space8
            AppPill { label: card.crew.time; icon: "schedule"; tone: "success"; monospace: true }
            AppPill { label: card.crew.people; icon: "group" }
            AppPill { label: card.crew.entries; icon: "list" }
            AppPill { visible: card.crew.last !== ""; label: card.crew.last; icon: "event" }
        }
    }
}
