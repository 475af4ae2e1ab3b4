import QtQuick
import Ostrelo

// Text in the theme's type scale (set `font: Theme.bodyMedium` etc.).
Text {
    color: Theme.onSurface
    font: Theme.bodyMedium
    lineHeight: 1.35
    wrapMode: Text.Wrap
}
