import QtQuick
import Skarn.Ui
import Skarn.Screens

Item {
    id: root

    required property ViewBase screen
    required property CharacterInfoPanel page

    visible: page.root.active

    ScreenFrame {
        anchors.fill: parent
        background: "backgrounds/library"
        dim: 0.55
        title: root.page.nameText.text
        backButton: root.page.exitButton
        actions: [
            Chip { widget: root.page.currencyCounter; icon: "coin" },
            Chip { widget: root.page.fragmentCounter },
            IconButton { widget: root.page.infoButton; icon: "help" }
        ]

        HeroStage {
            id: stage

            x: sockets.width
            width: parent.width - sheet.width - x - Theme.gap
            height: parent.height
            hero: root.page.charView

            Sparks { widget: root.page.levelUpVFX; reach: 340 }

            Chip {
                anchors.horizontalCenter: parent.horizontalCenter
                widget: root.page.noSlotsText
                icon: "cards"
                text: qsTrId("HERO_NOT_OWNED")
                height: 42
            }
        }

        Column {
            id: sockets

            anchors.verticalCenter: parent.verticalCenter
            spacing: 18

            Repeater {
                model: root.page.selectedGearsPanel.gearSlots.model

                GearSocket {
                    required property GearSlot item

                    widget: item
                }
            }
        }

        HeroSheet {
            id: sheet

            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: 640
            height: Math.min(parent.height, 660)
            page: root.page
        }
    }

    Sheet {
        popup: root.screen
        sheet: root.page.aboutHeroRoot
        title: qsTrId("HERO_ABOUT")

        Paragraph { widget: root.page.infoText }
    }

    Sheet {
        popup: root.screen
        sheet: root.page.aboutSkillRoot
        title: qsTrId("HERO_SKILL")

        Paragraph { widget: root.page.skillText }
    }

    HeroLevelSheets { anchors.fill: parent; screen: root.screen; page: root.page }
    GearSheets { anchors.fill: parent; screen: root.screen; gear: root.page.selectedGearsPanel }
}
