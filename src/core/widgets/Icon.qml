import QtQuick
import QtQuick.Layouts
import Ostrelo

// A Material icon by its ligature name.
Text {
    property string name
    property real size: 20
    width: size
    height: size
    Layout.preferredWidth: size
    Layout.preferredHeight: size
    text: name
    color: Theme.onSurface
    font.family: Theme.iconFamily
    font.pixelSize: size
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    renderType: Text.NativeRendering
}
