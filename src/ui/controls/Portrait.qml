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

    RoundedBox {
        anchors.fill: parent
        radius: 10
        color: Qt.darker(root.color, 1.7)
        bottomColor: Theme.slate
    }

    Picture {
        anchors.fill: parent
        anchors.margins: 3
        widget: root.picture
        key: root.key
    }

    RoundedBox {
        anchors.fill: parent
        radius: 10
        color: Theme.clear
        borderColor: root.color
        borderWidth: 3
    }
}
