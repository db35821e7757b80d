import QtQuick
import Skarn.Ui
import Skarn.Screens

// The super-skill button in its countdown ring, with its price and its seconds, and the way to decline.
Item {
    id: root

    required property SuperSkillHudButton offer
    readonly property bool isDisabled: offer.disableImage.active

    width: 200
    height: 290

    WidgetItem {
        anchors.fill: parent
        widget: root.offer

        Pressable {
            width: 200
            height: 200
            widget: root.offer.superSkillBtn

            RoundedBox {
                anchors.fill: parent
                radius: width / 2
                color: Theme.faded(Theme.night, 0.85)
                borderColor: root.isDisabled ? Theme.disabled : Theme.gold
                borderWidth: 3
            }
            TimerRing {
                anchors.fill: parent
                anchors.margins: 14
                widget: root.offer.timer
                color: root.isDisabled ? Theme.textDim : Theme.gold
            }
            Picture {
                anchors.fill: parent
                anchors.margins: 29
                widget: root.offer.skillIcon
                opacity: root.isDisabled ? 0.3 : 1
            }
            // The seconds left, as the blessing's countdown shows them, at the foot of the ring.
            LevelBadge {
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.verticalCenter: parent.bottom
                anchors.verticalCenterOffset: -14
                width: 58
                text: root.offer.timer.timerText.text
            }
            Icon {
                anchors.centerIn: parent
                widget: root.offer.disableImage
                name: "lock"
                size: 64
            }
            RoundedBox {
                anchors.fill: price
                radius: height / 2
                color: Theme.night
                borderColor: root.isDisabled ? Theme.disabled : Theme.gold
                borderWidth: 2
            }
            Chip {
                id: price
                anchors.horizontalCenter: parent.horizontalCenter
                y: -32
                widget: root.offer.energyText
                icon: "energy"
                textColor: root.isDisabled ? Theme.danger : Theme.text
            }
        }
        ThemedButton {
            anchors.bottom: parent.bottom
            width: parent.width
            height: Theme.touchSize
            widget: root.offer.skipSkillButton
            text: qsTrId("HUD_SKIP_SKILL")
            primary: root.isDisabled
            textSize: Theme.sizeBody
        }
    }
    Item {
        width: 200
        height: 200

        Sparks {
            widget: root.offer.superSkillBtnHideVFX
            reach: 240
        }
    }
}
