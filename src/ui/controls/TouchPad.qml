import QtQuick
import Skarn.Engine
import Skarn.Ui

// Feeds presses, drags, pinches and the wheel to a touch widget.
WidgetItem {
    id: root

    readonly property TouchWidget touch: widget as TouchWidget
    readonly property bool pressed: area.pressed

    PinchArea {
        id: pinchArea

        property real spread: 0

        anchors.fill: parent
        onPinchStarted: event => { pinchArea.spread = root.distance(event.point1, event.point2) }
        onPinchUpdated: event => {
            const spread = root.distance(event.point1, event.point2)
            root.touch.pinch(spread - pinchArea.spread)
            pinchArea.spread = spread
        }

        MouseArea {
            id: area

            anchors.fill: parent
            onPressed: mouse => root.touch.press(Qt.point(mouse.x, mouse.y))
            onPositionChanged: mouse => root.touch.move(Qt.point(mouse.x, mouse.y))
            onReleased: root.touch.release()
            onCanceled: root.touch.release()
            onWheel: wheel => root.touch.pinch(wheel.angleDelta.y / 3)
        }
    }

    function distance(a: point, b: point): real {
        return Math.hypot(a.x - b.x, a.y - b.y)
    }
}
