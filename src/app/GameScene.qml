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
        anchors.fill: parent
        visible: table.drawing
        source: Pictures.url("backgrounds/arena")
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
