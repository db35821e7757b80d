pragma ComponentBehavior: Bound
import QtQuick
import Skarn.Ui
import Skarn.Screens

// The track, the glowing zone, the mark of the last tap and the arrow.
WidgetItem {
    id: root

    required property BlessingScale_2_Panel panel
    readonly property RoundBlessingScale sweep: panel.blessingScale
    readonly property StopMarker marker: panel.stopMarker
    readonly property bool isInZone: panel.takesTap && Math.abs(sweep.arrowPos) < sweep.gauge.size01

    widget: sweep

    RoundedBox {
        anchors.fill: parent
        anchors.leftMargin: -6
        anchors.rightMargin: -6
        radius: 14
        color: Theme.night
        borderColor: Theme.frame
        borderWidth: 2
    }
    Repeater {
        model: [0.05, 0.95]

        BodyText {
            required property real modelData

            x: root.width * modelData - width / 2
            height: root.height
            text: root.sweep.minText.text
            color: Theme.disabled
            strong: true
        }
    }
    RoundedBox {
        id: zone

        readonly property color base: root.isInZone ? Qt.lighter(Theme.good, 1.25) : Theme.good

        anchors.centerIn: parent
        width: parent.width * Math.min(1, root.sweep.gauge.size01)
        // Without a game the zone only stands ready, dimmed like the tap button.
        opacity: root.panel.tapMarks.count > 0 ? 1 : 0.45
        height: parent.height - 8
        radius: 8
        borderColor: root.isInZone ? Theme.paper : Qt.lighter(Theme.good, 1.4)
        borderWidth: 2
        color: Qt.lighter(zone.base, 1.15)
        bottomColor: Qt.darker(zone.base, 1.6)

        RoundedBox {
            z: -1
            anchors.fill: parent
            anchors.margins: -7 - 16 * Math.sin(Math.PI * root.panel.markerHitVFX.progress ** 0.4)
            radius: 8 - anchors.margins
            color: Theme.faded(Theme.good, root.isInZone ? 0.5 : 0.25)
        }
        Row {
            anchors.centerIn: parent
            visible: zone.width > width + Theme.gapSmall && root.sweep.maxText.text !== ""

            Icon {
                name: "sword"
                size: 30
            }
            BodyText {
                height: 30
                text: "+" + root.sweep.maxText.text
                color: Theme.night
                strong: true
            }
        }
    }
    GaugeNeedle {
        widget: root.marker
        place: root.marker.place
        color: root.marker.style === "good" ? Theme.gold : Theme.danger
    }
    Item {
        x: parent.width * (1 + root.marker.place) / 2
        y: parent.height / 2

        Sparks {
            widget: root.panel.markerHitVFX
            reach: 190
        }
        Sparks {
            widget: root.panel.markerMissVFX
            color: Theme.danger
        }
    }
    GaugeNeedle {
        widget: root.sweep.gaugeArrow
        place: root.sweep.arrowPos
        opacity: root.panel.takesTap ? 1 : 0.4
    }
}
