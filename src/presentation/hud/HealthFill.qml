import QtQuick
import Skarn.Presentation
import Skarn.Ui

// What moves on a fighter's health bar: the fill, the trail behind it and the number over them. It lies over a
// HealthBar of the same fighter, in the same place, which draws all that changes only now and then.
WidgetItem {
    id: root

    required property FighterHealth health
    readonly property color color: Theme.tintOr(health.frame.tint, Theme.good)

    widget: health.frame
    visible: health.active && health.frame.active
    implicitWidth: 380
    implicitHeight: 98

    // In the frame that HealthBar draws.
    Bar {
        y: 34
        width: root.width
        height: 32
        widget: root.health.bgImage
        color: Qt.tint(root.color, Theme.faded(Theme.paper, 0.6))
        fromRight: root.health.right
        framed: false

        Bar {
            anchors.fill: parent
            widget: root.health.fgImage
            color: root.color
            fromRight: root.health.right
            framed: false
        }

        BodyText {
            anchors.fill: parent
            widget: root.health.healthText
            size: Theme.sizeSmall + 2
            strong: true
            centered: true
            outlined: true
        }
    }
}
