import QtQuick
import Skarn.Ui
import Skarn.Screens

BlessingBoard {
    id: root

    required property BlessingScalePanel view

    component Gift: BodyText {
        anchors.horizontalCenter: parent.horizontalCenter
        y: -40
        size: 42
        strong: true
        centered: true
        outlined: true
        color: Theme.goldLight
    }

    panel: view
    tapButton: view.tapButton
    portrait: view.charIcon
    endurance: view.durabilityText
    takesTap: view.blessingTimer.active
    timer: view.blessingTimer

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.view.centerSkillIcon.active ? 0 : 12

        Icon {
            name: "sword"
            size: 40
        }
        TitleText {
            height: 40
            text: "×2"
        }
    }
    NestedGauge {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 66
        gauge: root.view.gauge

        Icon {
            anchors.centerIn: parent
            widget: root.view.centerSkillIcon
            name: "blessing"
            size: 48
        }
        GaugeNeedle {
            widget: root.view.cursor
            place: root.view.blessingScale.arrowPos

            Sparks { widget: root.view.blessingGiftParticle }
        }
        Sparks {
            widget: root.view.skillActivationParticle
            reach: 260
        }
    }
    Gift {
        widget: root.view.sskillGiftText
        color: Theme.magic
    }
    Gift {
        widget: root.view.valueGiftText
        text: "×" + root.view.valueGiftText.text
    }
    Gift {
        widget: root.view.missGiftText
        color: Theme.danger
    }
}
