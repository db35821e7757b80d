import QtMultimedia
import QtQuick
import Skarn.Presentation
import Skarn.Ui

// Covers the game while the video controller plays.
Rectangle {
    id: root

    required property VideoController controller

    visible: controller.cam.active
    color: Theme.night

    InputBlocker { }

    VideoOutput {
        id: output

        anchors.fill: parent
        fillMode: VideoOutput.PreserveAspectCrop
        Component.onCompleted: root.controller.videoPlayer.showIn(output)
    }

    ThemedButton {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.margin
        widget: root.controller.inputHandler.skipBtn
        text: qsTrId("SCR_VIDEO_SKIP")
    }
}
