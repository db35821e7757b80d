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

    SparkRing {
        progress: root.widget.progress
        reach: root.reach
        color: root.color
    }
}
