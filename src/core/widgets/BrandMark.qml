import QtQuick
import Ostrelo

// The brand mark: the logo image in a rounded square (corner radius size / 4.4).
RoundedImage {
    property real size: 64
    implicitWidth: size
    implicitHeight: size
    radius: size / 4.4
    color: Theme.brandMark
    source: "qrc:/Ostrelo/assets/brand/logo.png"
}
