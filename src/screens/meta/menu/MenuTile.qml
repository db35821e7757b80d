import QtQuick
import Skarn.Ui

// A large icon over a title.
PanelButton {
    id: root

    property string icon: ""
    property string text: ""

    implicitWidth: 168
    implicitHeight: 140

    Icon {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 12
        name: root.icon
        size: 84
        opacity: root.interactable ? 1 : 0.35
    }

    BodyText {
        x: 10
        y: 100
        width: parent.width - 20
        text: root.text
        color: root.interactable ? Theme.text : Theme.disabled
        strong: true
        centered: true
    }
}
