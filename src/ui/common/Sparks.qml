pragma ComponentBehavior: Bound
import QtQuick
import Skarn.Ui

// Draws a visual effect as a ring of sparks that fly out from its centre.
Item {
    id: root

    required property VisualEffect widget
    property color color: Theme.tintOr(widget.tint, Theme.goldLight)
    property real reach: 70

    anchors.centerIn: parent
    visible: widget.active && widget.progress < 1
    opacity: 1 - widget.progress * widget.progress

    Repeater {
        model: root.visible ? 14 : 0

        Rectangle {
            required property int index
            // The golden angle spreads any number of sparks evenly.
            readonly property real angle: index * 2.4
            readonly property real distance: root.reach * root.widget.progress * (0.55 + index % 4 * 0.15)

            x: Math.cos(angle) * distance - width / 2
            y: Math.sin(angle) * distance - height / 2
            width: (6 + index % 3 * 3) * Math.max(1, root.reach / 140) * (1.2 - root.widget.progress)
            height: width
            rotation: 45 + root.widget.progress * 180
            color: root.color
            antialiasing: true
        }
    }
}
