import QtQuick
import Skarn.Ui
import Skarn.Screens

Item {
    id: root

    required property BattleHUD view

    // The top of the HUD, drawn anew only when something in it changes; it lies at the view's corner, so the overlays
    // take the panels' places as they stand. Below the panels there is room for the sparks of a changed statistic.
    StillLayer {
        width: root.width
        height: mine.y + mine.height + 40

        PlayerPanel {
            id: mine

            x: Theme.gap
            side: root.view.mySide
        }
        PlayerPanel {
            id: theirs

            x: root.width - width - Theme.gap
            side: root.view.enemySide
        }
        ThemedPanel {
            anchors.horizontalCenter: parent.horizontalCenter
            y: Theme.gap
            width: 184
            height: 56
            widget: root.view.roundInfo
            frameColor: Theme.goldDark
            radius: height / 2

            BodyText {
                anchors.fill: parent
                anchors.leftMargin: Theme.gap
                anchors.rightMargin: Theme.gap
                widget: root.view.roundInfo.infoText
                size: 26
                strong: true
                color: Theme.goldLight
                centered: true
            }
        }
    }
    WaitingNotice {
        y: mine.y + mine.height + Theme.gap
        hud: root.view
    }
    PlayerPanelOverlay { panel: mine }
    PlayerPanelOverlay { panel: theirs }
    TableButtons {
        hud: root.view

        IconButton {
            widget: root.view.teamInfoButton
            icon: "friends"
        }
    }
    // Above the fighters: the foot of the screen belongs to the blessing and to the choice of a hero.
    Item {
        width: parent.width
        height: Theme.hudBand

        HudMessage { hud: root.view }
    }
    SuperSkillOffer {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.margin
        offer: root.view.superSkillButton
    }
}
