import QtQuick
import Skarn.Engine
import Skarn.Ui

// A hero's, player's or item's picture in a coloured frame.
WidgetItem {
    id: root

    property ImageWidget picture: null
    property string key: ""
    property color color: Theme.frame

    implicitWidth: 96
    implicitHeight: 96

    Rectangle {
        anchors.fill: parent
        radius: 10
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.darker(root.color, 1.7) }
            GradientStop { position: 1; color: Theme.slate }
        }
    }

    Picture {
        anchors.fill: parent
        anchors.margins: 3
        widget: root.picture
        key: root.key
    }

    Rectangle {
        anchors.fill: parent
        radius: 10
        color: Theme.clear
        border.color: root.color
        border.width: 3
    }
}
