import QtQuick
import Skarn.Ui

// The bevelled slab of a button.
Item {
    id: root

    property color color: Theme.action
    property real radius: Theme.radius

    Rectangle {
        y: 5
        width: parent.width
        height: parent.height
        radius: root.radius
        color: Qt.darker(root.color, 2.4)
    }

    Rectangle {
        anchors.fill: parent
        radius: root.radius
        border.color: Qt.lighter(root.color, 1.35)
        border.width: 2
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.lighter(root.color, 1.15) }
            GradientStop { position: 1; color: Qt.darker(root.color, 1.3) }
        }
    }

    Rectangle {
        x: 5
        y: 4
        width: parent.width - 10
        height: parent.height * 0.42
        radius: Math.min(root.radius - 4, height / 2)
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.sheen }
            GradientStop { position: 1; color: Theme.faded(Theme.sheen, 0.03) }
        }
    }
}
