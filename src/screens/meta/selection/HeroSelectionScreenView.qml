pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Skarn.Ui
import Skarn.Screens

ScreenFrame {
    id: root

    required property HeroSelectionScreen view
    readonly property int heroCount: view.heroSlotsPanel.detailHeroSlots.count
    readonly property SelectedHeroesPanel team: view.selectedHeroesPanel

    background: "backgrounds/arena"
    title: view.dungeonAndLevelText.text || qsTrId("SCR_TEAM_CHOOSE")
    backButton: view.backButton

    actions: IconButton {
        widget: root.view.infoButton
        icon: "help"
    }

    Item {
        id: offer
        anchors.fill: parent
        anchors.topMargin: -Theme.gapSmall
        anchors.bottomMargin: teamBar.height + 12

        // A few heroes stand large in the middle; more make a grid that scrolls.
        ThemedGrid {
            id: grid

            readonly property int columns: Math.max(1, Math.min(root.heroCount, Math.floor(offer.width / 170)))

            anchors.centerIn: parent
            width: cellWidth * columns
            height: Math.min(offer.height, cellHeight * Math.ceil(root.heroCount / columns))
            widget: root.view.heroSlotsPanel.detailHeroSlots
            cellWidth: Math.max(1, Math.min(270, Math.floor(offer.width / columns)))
            cellHeight: cellWidth + 80

            delegate: Item {
                id: cell

                required property DetailHeroSlot item

                width: grid.cellWidth
                height: grid.cellHeight

                HeroOfferCard {
                    anchors.fill: parent
                    anchors.margins: Theme.gapSmall
                    widget: cell.item
                }
            }
        }
    }
    ThemedPanel {
        id: teamBar
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        width: Math.min(parent.width, 1224)
        height: 140
        frameColor: Theme.goldDark

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: Theme.margin
            anchors.rightMargin: Theme.margin
            spacing: Theme.margin

            Column {
                spacing: 4

                BodyText {
                    width: 170
                    text: qsTrId("SCR_TEAM_TOKENS_LEFT")
                    size: Theme.sizeSmall
                    color: Theme.textDim
                    centered: true
                }
                Chip {
                    width: 170
                    height: 62
                    widget: root.view.tokenCounter
                    icon: "token"
                }
            }
            Item {
                id: places
                Layout.fillWidth: true
                Layout.fillHeight: true

                Row {
                    anchors.centerIn: parent
                    spacing: Theme.gap

                    Repeater {
                        model: root.team.defaultHeroSlots.model

                        TeamPlace {
                            required property DefaultHeroSlot item

                            width: Math.min(108, places.width / Math.max(1, root.team.defaultHeroSlots.count) - Theme.gap)
                            height: width
                            widget: item
                        }
                    }
                }
            }
            Column {
                spacing: 4

                BodyText {
                    width: 180
                    text: qsTrId("SCR_TEAM_POWER")
                    size: Theme.sizeSmall
                    color: Theme.textDim
                    centered: true
                }
                Chip {
                    width: 180
                    height: 62
                    widget: root.team.combatPowerCounter
                    icon: "flame"
                }
            }
            ThemedButton {
                implicitWidth: 260
                implicitHeight: 88
                widget: root.view.startButton
                text: qsTrId("SCR_TEAM_START")
                icon: "duel"
                primary: true
                textSize: Theme.sizeHeading
            }
        }
    }
}
