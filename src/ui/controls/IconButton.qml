import QtQuick
import Skarn.Ui

Pressable {
    id: root

    property string icon: ""
    property color color: Theme.action

    ButtonFace {
        anchors.fill: parent
        color: root.interactable ? root.color : Theme.disabled
    }

    Icon {
        anchors.centerIn: parent
        name: root.icon
        size: root.height * 0.58
        opacity: root.interactable ? 1 : 0.5
    }
}
