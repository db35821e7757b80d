import QtQuick
import Skarn.Ui
import Skarn.Presentation
import Skarn.Screens

// A meter of the blessing: its icon, its bar, and its value on the bar.
Item {
    id: root

    required property BlessingMeter meter
    property string icon: ""
    property string prefix: ""
    property color color: Theme.gold

    width: 230
    height: 44

    Rectangle {
        anchors.fill: bar
        anchors.margins: -4
        visible: root.meter.fullMeterVFX.active
        radius: height / 2
        color: Theme.goldLight
    }
    Bar {
        id: bar
        x: 22
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - x
        height: 34
        widget: root.meter.image
        color: root.color

        BlessingBarGlow { vfx: root.meter.vfx }
        BodyText {
            anchors.centerIn: parent
            widget: root.meter.text
            text: root.prefix + root.meter.text.text
            size: 24
            strong: true
            outlined: true
        }
    }
    Icon {
        name: root.icon
        size: root.height
    }
}
