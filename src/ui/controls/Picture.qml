import QtQuick
import Skarn.Engine
import Skarn.Ui

// The picture of an image widget, or the one named by `key`, decoded at the size at which it is shown. It is decoded
// away from the frame, so that a screen full of portraits answers the tap that opens it at once; the picture fades in
// when it is there.
WidgetItem {
    id: root

    property string key: ""
    // Black and white; only for a `key`.
    property bool grey: false
    property alias fillMode: image.fillMode
    property alias mirror: image.mirror
    property alias smooth: image.smooth
    // Small pictures, such as icons, are cheap enough to come with their screen.
    property alias asynchronous: image.asynchronous

    implicitWidth: Theme.touchSize
    implicitHeight: Theme.touchSize

    Image {
        id: image

        readonly property ImageWidget imageWidget: root.widget as ImageWidget
        // In coarse steps, so that a picture is not decoded anew for every small change of size.
        readonly property int pixels: Math.ceil(Math.max(root.width, root.height) * Theme.pixelScale / 32) * 32

        anchors.fill: parent
        source: pixels <= 0 ? ""
            : root.grey ? "image://grey/" + root.key
            : root.key !== "" || !imageWidget ? Pictures.url(root.key)
            : imageWidget.source
        sourceSize.width: pixels
        sourceSize.height: pixels
        fillMode: Image.PreserveAspectFit
        asynchronous: true
        // A picture that was decoded before is there at once, without a fade.
        opacity: status === Image.Ready ? 1 : 0

        Behavior on opacity {
            NumberAnimation { duration: Theme.quick }
        }
    }
}
