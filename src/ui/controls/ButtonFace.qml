import QtQuick
import Skarn.Ui

// The bevelled slab of a button.
Item {
    id: root

    property color color: Theme.action
    property real radius: Theme.radius

    RoundedBox {
        y: 5
        width: parent.width
        height: parent.height
        radius: root.radius
        color: Qt.darker(root.color, 2.4)
    }

    RoundedBox {
        anchors.fill: parent
        radius: root.radius
        borderColor: Qt.lighter(root.color, 1.35)
        borderWidth: 2
        color: Qt.lighter(root.color, 1.15)
        bottomColor: Qt.darker(root.color, 1.3)
    }

    RoundedBox {
        x: 5
        y: 4
        width: parent.width - 10
        height: parent.height * 0.42
        radius: Math.min(root.radius - 4, height / 2)
        color: Theme.sheen
        bottomColor: Theme.faded(Theme.sheen, 0.03)
    }
}
