import QtQuick
import Skarn.Ui

// Shows the blessing game playing itself: the marker sweeps, and the hand presses as it crosses the zone.
Item {
    id: root

    property real sweep
    readonly property real place: Math.sin(sweep)
    readonly property bool isInZone: Math.abs(place) < 0.28

    NumberAnimation on sweep { from: 0; to: 2 * Math.PI; duration: 4200; loops: Animation.Infinite }

    Row {
        anchors.horizontalCenter: gauge.horizontalCenter
        y: 36
        spacing: Theme.margin
        scale: root.isInZone ? 1.15 : 0.9
        opacity: root.isInZone ? 1 : 0.45

        Icon { name: "sword"; size: 80 }
        Icon { name: "energy"; size: 80 }
    }

    ThemedPanel {
        id: gauge

        x: 70
        y: 160
        width: parent.width - 330
        height: 64
        sunken: true
        frameColor: Theme.frame
        frameWidth: 3

        ButtonFace { anchors.centerIn: parent; width: gauge.width * 0.28; height: 50; radius: 8; color: Theme.gold }

        RoundedBox {
            x: (gauge.width - 30) / 2 * (1 + root.place) + 10
            anchors.verticalCenter: parent.verticalCenter
            width: 10
            height: 92
            radius: 5
            color: Theme.paper
        }
    }

    ButtonFace {
        x: parent.width - 210
        y: 100
        width: 140
        height: 140
        radius: 70
        color: Theme.gold
        scale: root.isInZone ? 0.9 : 1

        Icon { anchors.centerIn: parent; name: "blessing"; size: 90 }
        Icon { x: 70; y: root.isInZone ? 70 : 96; name: "hand"; size: 84 }
    }
}
