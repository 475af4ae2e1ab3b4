import QtQuick
import Ostrelo

// The brand mark: the logo image in a rounded square (corner radius size / 4.4).
Rectangle {
    property real size: 64
    implicitWidth: size
    implicitHeight: size
    radius: size / 4.4
    color: "#C2410C"
    clip: true
    Image {
        anchors.fill: parent
        source: "qrc:/Ostrelo/assets/brand/logo.png"
        sourceSize.width: parent.size * 2
        sourceSize.height: parent.size * 2
        fillMode: Image.PreserveAspectCrop
        smooth: true
    }
}
