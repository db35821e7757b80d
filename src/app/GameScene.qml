import QtQuick
import Skarn.Engine
import Skarn.Presentation
import Skarn.Ui

// Everything that the window shows, apart from the views of the UI manager.
GameCanvas {
    id: root

    required property VideoController video

    Image {
        anchors.fill: parent
        visible: table.drawing
        source: Pictures.url("backgrounds/arena")
        fillMode: Image.PreserveAspectCrop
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
