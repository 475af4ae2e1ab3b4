import QtQuick
import QtQuick.Layouts

// Fields side by side, 12 apart, when the row is at least 520 wide; stacked when narrower.
GridLayout {
    id: row
    columns: width >= 520 ? Math.max(1, visibleChildrenCount()) : 1
    columnSpacing: 12
    rowSpacing: 12
    function visibleChildrenCount() {
        let n = 0
        for (let i = 0; i < children.length; ++i)
            if (children[i].visible)
                ++n
        return n
    }
}
