pragma ComponentBehavior: Bound
import QtQuick
import Skarn.Engine
import Skarn.Ui
import Skarn.Screens

BlessingBoard {
    id: root

    required property BlessingScale_2_Panel view

    hasGame: view.tapMarks.count > 0
    panel: view
    tapButton: view.tapButton
    portrait: view.blessingScale.characterIcon
    endurance: view.endurance
    takesTap: view.takesTap
    timer: view.blessingTimer

    MeterBar {
        meter: root.view.blessingDamageMeter
        icon: "sword"
        prefix: "×"
        color: Theme.danger
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.horizontalCenterOffset: 14
        y: 8

        Repeater {
            model: root.view.tapMarks.model

            Icon {
                required property Widget item

                name: item.style === "good" ? "star" : item.style === "bad" ? "close" : "star_empty"
                size: Math.min(30, 150 / root.view.tapMarks.count)
                opacity: item.style === "bad" ? 0.4 : 1
            }
        }
    }
    MeterBar {
        anchors.right: parent.right
        meter: root.view.blessingEnergyMeter
        icon: "energy"
        color: Theme.energy
    }
    BlessingGauge {
        id: gauge
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 2
        width: parent.width
        height: 60
        panel: root.view
    }
    Repeater {
        model: root.view.valuesGiftX2.model

        WidgetItem {
            id: gift

            required property ValueGiftX2 item

            x: gauge.width * (1 + item.place) / 2
            y: -40
            widget: item

            Row {
                anchors.centerIn: parent
                spacing: Theme.gap

                GiftText {
                    label: gift.item.damageGiftText
                    icon: "sword"
                }
                GiftText {
                    label: gift.item.energyGiftText
                    icon: "energy"
                    color: Theme.energy
                }
            }
        }
    }
}
