pragma ComponentBehavior: Bound
import QtQuick
import Skarn.Presentation
import Skarn.Ui

// Lies over a horizontal meter: a spark that rides on the end of the fill, and grows and turns with it.
Item {
    id: root

    required property BlessingBarVFX vfx
    property color color: Theme.goldLight

    anchors.fill: parent
    visible: vfx.active && vfx.normalizedTime > 0

    Repeater {
        model: 3

        RoundedBox {
            required property int index

            x: root.width * root.vfx.normalizedTime - width / 2
            y: (root.height - height) / 2
            width: root.height * (0.6 + root.vfx.normalizedTime * 0.5) * (1.5 - index * 0.45)
            height: width
            radius: width / 5
            rotation: 45 + root.vfx.normalizedTime * 360 * (index % 2 ? -1 : 1)
            color: root.color
            opacity: 0.2 + index * 0.35
        }
    }
}
