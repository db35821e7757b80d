pragma ComponentBehavior: Bound

import QtQuick
import Skarn.Ui

// Four corner marks and a sweeping line that show where to hold a code.
Item {
    id: root

    property color color: Theme.gold

    width: 440
    height: width

    Repeater {
        model: 4

        Item {
            required property int index

            anchors.fill: parent
            rotation: 90 * index

            // The corner of a rounded frame.
            Item {
                width: 84
                height: 84
                clip: true

                RoundedBox {
                    width: 200
                    height: 200
                    radius: 34
                    color: Theme.clear
                    borderColor: Theme.shadow
                    borderWidth: 14
                }
                RoundedBox {
                    x: 3
                    y: 3
                    width: 200
                    height: 200
                    radius: 31
                    color: Theme.clear
                    borderColor: root.color
                    borderWidth: 8
                }
            }
        }
    }

    Rectangle {
        id: sweep

        property real progress

        x: Theme.margin
        y: Theme.margin + progress * (root.height - 2 * Theme.margin - height)
        width: root.width - 2 * x
        height: 18
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.faded(root.color, 0) }
            GradientStop { position: 0.5; color: Theme.faded(root.color, 0.7) }
            GradientStop { position: 1; color: Theme.faded(root.color, 0) }
        }

        SequentialAnimation on progress {
            loops: Animation.Infinite

            NumberAnimation { to: 1; duration: 1400; easing.type: Easing.InOutSine }
            NumberAnimation { to: 0; duration: 1400; easing.type: Easing.InOutSine }
        }
    }
}
