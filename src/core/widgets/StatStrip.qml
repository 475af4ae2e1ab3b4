import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Ostrelo

// A row of figure tiles that wraps: floor(width / 190) columns, 2 to 6, of equal width with
// gaps of 12. `tiles` holds maps { key, icon, label, value, tone ("", "accent", "success",
// "danger"), tappable }; tapping a tappable tile emits `tapped(key)`.
Item {
    id: strip
    property var tiles: []
    signal tapped(string key)
    readonly property int columns: Math.max(2, Math.min(6, Math.floor(width / 190)))
    readonly property real tileWidth: (width - (columns - 1) * Theme.space12) / columns
    implicitHeight: grid.implicitHeight

    function toneColor(tone) {
        return tone === "accent" ? Theme.primary
             : tone === "success" ? Theme.tertiary
             : tone === "danger" ? Theme.error : Theme.onSurface
    }

    Grid {
        id: grid
        width: strip.width
        columns: strip.columns
        spacing: Theme.space12
        Repeater {
            model: strip.tiles
            AppCard {
                id: tile
                required property var modelData
                objectName: "statTile_" + modelData.key
                width: strip.tileWidth
                height: 92
                padding: Theme.space12
                clickable: modelData.tappable === true
                onClicked: strip.tapped(modelData.key)
                Accessible.role: clickable ? Accessible.Button : Accessible.StaticText
                Accessible.name: modelData.label + ": " + modelData.value

                ColumnLayout {
                    width: tile.width - 2 * tile.padding
                    height: tile.height - 2 * tile.padding
                    spacing: Theme.space4
                    RowLayout {
                        Layout.fillWidth: true
                        spacing: 6
                        Icon { name: tile.modelData.icon; size: 16; color: Theme.muted }
                        AppText {
                            Layout.fillWidth: true
                            text: String(tile.modelData.label).toUpperCase()
                            font: Theme.labelSmall
                            color: Theme.muted
                            wrapMode: Text.NoWrap
                            elide: Text.ElideRight
                        }
                        Icon {
                            visible: tile.clickable
                            name: "chevron_right"
                            size: 16
                            color: Theme.muted
                        }
                    }
                    Text {
                        objectName: "statValue"
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        text: tile.modelData.value
                        font.family: Theme.monoStrong.family
                        font.weight: Theme.monoStrong.weight
                        font.pixelSize: 22
                        minimumPixelSize: 12
                        fontSizeMode: Text.HorizontalFit
                        verticalAlignment: Text.AlignBottom
                        color: strip.toneColor(tile.modelData.tone || "")
                        elide: Text.ElideRight
                    }
                }
            }
        }
    }
}
