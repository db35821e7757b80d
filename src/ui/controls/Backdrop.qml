import QtQuick
import Skarn.Engine
import Skarn.Ui

// The opaque background of a screen: a painted scene, dimmed so that the interface stands out.
Item {
    id: root

    property string key: "backgrounds/menu"
    property real dim: 0

    anchors.fill: parent

    InputBlocker {}

    Image {
        anchors.fill: parent
        source: Pictures.url(root.key)
        fillMode: Image.PreserveAspectCrop
    }

    Rectangle {
        anchors.fill: parent
        visible: root.dim > 0
        color: Theme.faded(Theme.night, root.dim)
    }
}
