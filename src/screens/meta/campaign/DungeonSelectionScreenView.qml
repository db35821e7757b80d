pragma ComponentBehavior: Bound
import QtQuick
import Skarn.Ui
import Skarn.Screens

Item {
    id: root

    required property DungeonSelectionScreen view

    ScreenFrame {
        anchors.fill: parent
        visible: !boss.visible
        title: qsTrId("SCR_MAIN_SINGLE")
        background: root.view.landscape
        backButton: root.view.exitButton
        actions: [
            Icon { name: "ar"; size: 40 },
            BodyText { text: qsTrId("SETTINGS_AR_MODE"); strong: true },
            SwitchButton { toggleButton: root.view.arToggleButton },
            IconButton { widget: root.view.infoButton; icon: "help" }
        ]

        ThemedList {
            id: dungeons

            width: 440
            height: parent.height
            widget: root.view.dungeonItems
            delegate: DungeonCard {
                width: dungeons.width
                height: Math.max(176, (dungeons.height - 2 * dungeons.spacing - 6) / 3)
            }
        }

        ThemedList {
            id: levels

            x: dungeons.width + Theme.margin
            width: parent.width - x
            height: parent.height
            spacing: 14
            widget: root.view.levelItems
            delegate: LevelRow {
                width: levels.width
                height: Math.max(104, (levels.height - 4 * levels.spacing - 6) / 5)
            }
        }
    }

    BossPage {
        id: boss

        anchors.fill: parent
        page: root.view.characterInfoRoot
        background: root.view.landscape
    }
}
