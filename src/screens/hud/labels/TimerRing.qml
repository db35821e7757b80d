pragma ComponentBehavior: Bound
import QtQuick
import Skarn.Ui
import Skarn.Screens

// A countdown as a ring of lights that go out one by one. Lights need no new geometry in each frame, as an arc would.
WidgetItem {
    id: root

    readonly property FillTimerUI timer: widget as FillTimerUI
    readonly property int lights: 36
    readonly property int lit: Math.ceil(timer.timerImage.fill * lights)
    property color color: Theme.goldLight

    Repeater {
        model: root.lights

        RoundedBox {
            required property int index
            readonly property real angle: 2 * Math.PI * (index + 0.5) / root.lights

            x: root.width / 2 * (1 + Math.sin(angle)) - width / 2
            y: root.height / 2 * (1 - Math.cos(angle)) - height / 2
            width: root.width * 0.062
            height: 9
            rotation: angle * 180 / Math.PI
            radius: 2
            color: index < root.lit ? root.color : Theme.faded(Theme.frame, 0.4)
        }
    }
}
