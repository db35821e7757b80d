import QtQuick
import Skarn.Ar
import Skarn.Engine
import Skarn.Presentation
import Skarn.Ui

// Everything that the window shows, apart from the views of the UI manager.
GameCanvas {
    id: root

    required property VideoController video
    required property ArManager ar

    Image {
        // As a Backdrop decodes it, so that both share one picture; not kept while the camera is the background.
        readonly property int pixelWidth: Math.ceil(width * Theme.pixelScale / 32) * 32
        readonly property int pixelHeight: Math.ceil(height * Theme.pixelScale / 32) * 32

        anchors.fill: parent
        visible: table.drawing
        source: visible && pixelWidth > 0 && pixelHeight > 0 ? Pictures.cover("backgrounds/arena") : ""
        sourceSize.width: pixelWidth
        sourceSize.height: pixelHeight
        fillMode: Image.PreserveAspectCrop
    }

    CameraBackdrop {
        anchors.fill: parent
        manager: root.ar
    }

    SceneView {
        id: table

        anchors.fill: parent
        // Over a tall boss the numbers would rise behind the health bars.
        textCeiling: 130 * root.unit
    }

    overlay: VideoScreen {
        anchors.fill: parent
        controller: root.video
    }
}
