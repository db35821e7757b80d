import QtQuick
import Skarn.Ar
import Skarn.Ui

// What the phone's camera sees, behind the 3D scene.
CamImageFitter {
    id: root

    required property ArManager manager

    texture: manager.picture

    WidgetItem {
        anchors.fill: parent
        widget: root.manager.dimmer.image

        Rectangle {
            anchors.fill: parent
            color: Theme.night
            opacity: 0.7
        }
    }
}
