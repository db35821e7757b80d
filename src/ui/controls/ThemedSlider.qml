import QtQuick
import Skarn.Engine
import Skarn.Ui

WidgetItem {
    id: root

    readonly property SliderWidget slider: widget as SliderWidget
    readonly property bool pressed: area.pressed

    implicitWidth: 280
    implicitHeight: Theme.touchSize

    Bar {
        anchors.centerIn: parent
        width: parent.width - knob.width
        height: 16
        amount: root.slider.value
    }

    ButtonFace {
        id: knob

        x: root.slider.value * (root.width - width)
        anchors.verticalCenter: parent.verticalCenter
        width: 36
        height: 36
        radius: 18
        color: Theme.gold
        scale: area.pressed ? 1.15 : 1
    }

    MouseArea {
        id: area

        anchors.fill: parent
        preventStealing: true
        onPressed: mouse => root.slider.slide((mouse.x - knob.width / 2) / (root.width - knob.width))
        onPositionChanged: mouse => root.slider.slide((mouse.x - knob.width / 2) / (root.width - knob.width))
    }
}
