import QtQuick
import QtQuick.Shapes
import Skarn.Ui

// A soft round glow behind something precious.
Shape {
    id: root

    property color color: Theme.gold
    property real size: 200

    anchors.centerIn: parent
    width: size
    height: size

    ShapePath {
        strokeWidth: -1
        fillGradient: RadialGradient {
            centerX: root.size / 2
            centerY: root.size / 2
            centerRadius: root.size / 2
            focalX: centerX
            focalY: centerY

            GradientStop { position: 0; color: Theme.faded(root.color, 0.75) }
            GradientStop { position: 0.45; color: Theme.faded(root.color, 0.35) }
            GradientStop { position: 1; color: Theme.faded(root.color, 0) }
        }

        PathLine { x: root.size; y: 0 }
        PathLine { x: root.size; y: root.size }
        PathLine { x: 0; y: root.size }
    }
}
