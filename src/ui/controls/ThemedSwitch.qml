import QtQuick
import Skarn.Ui

// The face of a toggle widget.
Pressable {
    id: root

    property bool lit: toggle ? toggle.on : false
    property real knob: lit ? 1 : 0

    implicitWidth: 96
    implicitHeight: 48
    opacity: interactable ? 1 : 0.5

    Behavior on knob {
        enabled: root.toggle !== null
        NumberAnimation { duration: Theme.quick }
    }

    RoundedBox {
        anchors.fill: parent
        radius: height / 2
        color: root.lit ? Qt.darker(Theme.good, 1.4) : Theme.well
        borderColor: root.lit ? Theme.good : Theme.frame
        borderWidth: 2
    }

    RoundedBox {
        x: 5 + root.knob * (root.width - root.height)
        y: 5
        width: root.height - 10
        height: width
        radius: width / 2
        color: root.lit ? Theme.text : Theme.textDim
    }
}
