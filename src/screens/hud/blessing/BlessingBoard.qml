import QtQuick
import Skarn.Engine
import Skarn.Ui
import Skarn.Screens

// What both blessing panels share: a board at the foot of the screen with the fighter, and the tap button.
Item {
    id: root

    default property alias content: middle.data
    required property ViewBase panel
    required property ButtonWidget tapButton
    required property ImageWidget portrait
    required property LabelWidget endurance
    required property FillTimerUI timer
    property bool takesTap: true
    // Without a game, as in a training, the board stands ready with no fighter, no countdown and no tap.
    property bool hasGame: true

    // The eye is on the arrow, so a tap counts anywhere between the HUD's bars and its buttons.
    Pressable {
        id: tapArea
        anchors.fill: parent
        anchors.topMargin: 130
        anchors.leftMargin: 96
        widget: root.tapButton
        // Gone between games, so that no press outlives the game it began in.
        visible: root.hasGame && root.tapButton.active
        // Once the game is over, the super-skill button may appear below.
        enabled: root.timer.active
    }
    ThemedPanel {
        id: board
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.horizontalCenterOffset: -25
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 22 - 80 * (1 - root.panel.view.progress)
        width: 960
        height: 156
        frameColor: Theme.goldDark
        frameWidth: 3
        radius: 26

        Portrait {
            visible: root.hasGame
            x: 20
            y: 16
            width: 108
            height: 108
            picture: root.portrait
            color: Theme.gold

            Chip {
                anchors.horizontalCenter: parent.horizontalCenter
                y: parent.height - 14
                height: 36
                widget: root.endurance
                icon: "hourglass"
            }
        }
        Item {
            id: middle
            anchors.fill: parent
            anchors.margins: Theme.gap
            anchors.leftMargin: root.hasGame ? 152 : 32
            anchors.rightMargin: 150
        }
        RoundedBox {
            x: parent.width - width + 50
            anchors.verticalCenter: parent.verticalCenter
            width: 180
            height: 180
            radius: 90
            color: Theme.night
            borderColor: Theme.goldDark
            borderWidth: 3

            TimerRing {
                anchors.fill: parent
                anchors.margins: 13
                widget: root.timer
                color: root.takesTap ? Theme.goldLight : Theme.textDim
            }
            LevelBadge {
                visible: root.hasGame
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.verticalCenter: parent.top
                width: 58
                text: root.timer.active ? root.timer.timerText.text : ""
            }
            ButtonFace {
                anchors.fill: parent
                anchors.margins: 27
                radius: width / 2
                color: root.takesTap ? Theme.gold : Theme.disabled
                scale: tapArea.down ? 0.9 : 1

                Icon {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 16
                    name: "blessing"
                    size: 52
                    opacity: root.takesTap ? 1 : 0.4
                }
                BodyText {
                    x: 14
                    y: 66
                    width: parent.width - 2 * x
                    text: qsTrId("HUD_SCALE_TAP")
                    size: 26
                    strong: true
                    centered: true
                    color: root.takesTap ? Theme.textOnGold : Theme.textDim
                }
            }
        }
    }
}
