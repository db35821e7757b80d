import QtQuick
import Skarn.Ui
import Skarn.Presentation
import Skarn.Screens

// A meter of the blessing: its icon, its bar, and its value.
Item {
    id: root

    required property BlessingMeter meter
    property string icon: ""
    property string prefix: ""
    property color color: Theme.gold

    width: 174 + value.width
    height: 44

    RoundedBox {
        anchors.fill: bar
        anchors.margins: -3
        visible: root.meter.fullMeterVFX.active
        radius: height / 2
        color: Theme.goldLight
    }
    Bar {
        id: bar
        x: 22
        anchors.verticalCenter: parent.verticalCenter
        width: value.x - x - 12
        height: 26
        widget: root.meter.image
        color: root.color

        BlessingBarGlow { vfx: root.meter.vfx }
    }
    Icon {
        name: root.icon
        size: root.height
    }
    BodyText {
        id: value
        anchors.right: parent.right
        width: root.prefix !== "" ? 76 : 42
        height: parent.height
        widget: root.meter.text
        text: root.prefix + root.meter.text.text
        size: 26
        strong: true
        color: root.meter.fullMeterVFX.active ? Theme.goldLight : Theme.text
        transformOrigin: Item.Left
    }
}
