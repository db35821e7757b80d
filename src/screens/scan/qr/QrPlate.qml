import QtQuick
import Skarn.Engine
import Skarn.Ui

// A QR code on white, with sharp edges at any size.
RoundedBox {
    id: root

    required property ImageWidget code
    property real size: 340

    implicitWidth: size
    implicitHeight: size
    radius: Theme.radius
    color: Theme.paper

    Image {
        anchors.fill: parent
        anchors.margins: Theme.gapSmall
        source: root.code.source
        smooth: false
    }
}
