pragma ComponentBehavior: Bound
import QtQuick
import Skarn.Ui
import Skarn.Screens

// The bands and marks of a gauge of nested zones. A band that has no colour of its own warms towards the centre.
Item {
    id: root

    required property BlessingTapGauge gauge

    Repeater {
        model: root.gauge.bands.model

        RoundedBox {
            id: band

            required property BlessingZoneUIBase item
            readonly property real warmth: 1 - Math.max(-item.position, item.position + item.width)
            readonly property color shade: item.style === "centre" ? Theme.gold
                : item.style === "end" ? Theme.disabled
                : Qt.tint(Theme.action, Theme.faded(Theme.good, Math.min(1, warmth * 1.4)))
            readonly property color base: Qt.colorEqual(item.tint, Theme.paper) ? shade : item.tint

            x: root.width * (1 + item.position) / 2
            width: root.width * item.width / 2
            height: root.height
            radius: item.style === "end" ? 12 : 4
            borderColor: Theme.night
            color: Qt.lighter(band.base, 1.15)
            bottomColor: Qt.darker(band.base, 1.5)
        }
    }
    Repeater {
        model: root.gauge.marks.model

        Rectangle {
            id: mark

            required property BlessingMarkUIBase item

            x: root.width * (1 + item.position) / 2 - width / 2
            width: 2
            height: root.height
            color: Theme.paper

            BodyText {
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.top
                widget: mark.item
                size: Theme.sizeSmall
            }
        }
    }
}
