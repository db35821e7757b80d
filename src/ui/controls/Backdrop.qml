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
        // Decoded at the size at which it is shown, in coarse steps, so that the painting is not kept larger than the
        // screen.
        readonly property int pixelWidth: Math.ceil(width * Theme.pixelScale / 32) * 32
        readonly property int pixelHeight: Math.ceil(height * Theme.pixelScale / 32) * 32

        anchors.fill: parent
        source: pixelWidth > 0 && pixelHeight > 0 ? Pictures.cover(root.key) : ""
        sourceSize.width: pixelWidth
        sourceSize.height: pixelHeight
        fillMode: Image.PreserveAspectCrop
    }

    Rectangle {
        anchors.fill: parent
        visible: root.dim > 0
        color: Theme.faded(Theme.night, root.dim)
    }
}
