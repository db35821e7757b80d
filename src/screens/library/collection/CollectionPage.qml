pragma ComponentBehavior: Bound
import QtQuick
import Skarn.Engine
import Skarn.Ui
import Skarn.Screens

// Titled groups of cards, five to a row.
ScrollPane {
    id: root

    required property ListWidget grids
    readonly property int cardsPerRow: 5
    readonly property real cardWidth: (width - 12 - (cardsPerRow - 1) * Theme.gap) / cardsPerRow
    // Until the groups are placed, every card stands at the top and would seem near: building all their faces at
    // once held up the tap that opened the page.
    property bool isPlaced: false

    widget: grids
    visible: grids.active
    contentHeight: groups.height + Theme.gap

    Column {
        id: groups

        spacing: Theme.gap
        onPositioningComplete: root.isPlaced = true

        Repeater {
            model: root.grids.model

            Column {
                id: group

                required property CardGrid item

                spacing: Theme.gapSmall

                Row {
                    spacing: Theme.gap

                    Picture { width: 52; height: 52; widget: group.item.emblem }
                    TitleText { height: 52; widget: group.item.title; size: 32 }
                    BodyText { height: 52; widget: group.item.countText; color: Theme.textDim }
                }

                Grid {
                    id: cards

                    property bool isPlaced: false

                    columns: root.cardsPerRow
                    spacing: Theme.gap
                    onPositioningComplete: isPlaced = true

                    Repeater {
                        model: group.item.cards.model

                        CollectionCard {
                            width: root.cardWidth
                            height: Math.round(root.cardWidth * 1.05)
                            isNear: root.visible && root.isPlaced && cards.isPlaced && Math.abs(group.y + y + height / 2 - root.contentY - root.height / 2) < root.height / 2 + height
                        }
                    }
                }
            }
        }
    }
}
