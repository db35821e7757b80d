pragma ComponentBehavior: Bound
import QtQuick
import Skarn.Ui

// A ring of gems that fade round its rim; one wheel of the waiting screen.
WidgetItem {
    id: root

    property int gemCount: 10
    property color color: Theme.gold
    property bool clockwise: true

    height: width

    Repeater {
        model: root.gemCount

        Rectangle {
            required property int index
            readonly property real angle: (root.clockwise ? 2 : -2) * Math.PI * index / root.gemCount

            x: root.width / 2 * (1 + Math.cos(angle)) - width / 2
            y: root.height / 2 * (1 + Math.sin(angle)) - height / 2
            width: 6 + 10 * opacity
            height: width
            rotation: 45 + angle * 180 / Math.PI
            opacity: (index + 1) / root.gemCount
            color: root.color
            antialiasing: true
        }
    }
}
