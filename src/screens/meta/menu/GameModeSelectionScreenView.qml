import QtQuick
import QtQuick.Layouts
import Skarn.Ui
import Skarn.Screens

ScreenFrame {
    id: root

    required property GameModeSelectionScreen view

    title: qsTrId("MODES_TITLE")
    backButton: view.exitButton
    actions: [
        ProfileButton { profile: root.view.profilePanel; rank: root.view.rankUI },
        Chip { widget: root.view.currencyCounter; icon: "coin" }
    ]

    RowLayout {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: 10
        width: Math.min(parent.width, 1400)
        height: Math.min(parent.height - 40, 640)
        spacing: Theme.margin

        ModeCard {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredWidth: 5
            widget: root.view.campaignModeBtn
            selected: interactable
            scene: "backgrounds/stage_3"
            figure: "heroes/boss_01_dragon"
            title: qsTrId("SCR_MAIN_SINGLE")
            text: qsTrId("MODES_CAMPAIGN_TEXT")

            Chip {
                x: 20
                y: 20
                widget: root.view.dailyBonusPanelObject
                icon: "gift"
                text: qsTrId("SCR_DEBRIEFING_DAILY_FLOAT_TEXT")
                textColor: Theme.goldLight
            }
        }

        ModeCard {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredWidth: 4
            widget: root.view.duelModeBtn
            scene: "backgrounds/duel"
            figure: "heroes/elf_02"
            rival: "heroes/orc_02"
            title: qsTrId("SCR_MAIN_DUEL")
            text: qsTrId("MODES_DUEL_TEXT")
        }

        ModeCard {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredWidth: 4
            widget: root.view.trainingModeBtn
            scene: "backgrounds/arena"
            figure: "heroes/chev_01"
            title: qsTrId("SCR_MAIN_TRAINING")
            text: qsTrId("MODES_TRAINING_TEXT")
        }
    }
}
