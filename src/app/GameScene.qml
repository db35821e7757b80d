import QtQuick
import Skarn.Engine
import Skarn.Presentation
import Skarn.Ui

// Everything that the window shows, apart from the views of the UI manager.
GameCanvas {
    id: root

    required property VideoController video

    SceneView {
        anchors.fill: parent
    }

    overlay: VideoScreen {
        anchors.fill: parent
        controller: root.video
    }
}
