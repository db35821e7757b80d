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

    widget: grids
    visible: grids.active
    contentHeight: groups.height + Theme.gap

    Column {
        id: groups

        spacing: Theme.gap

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
                    columns: root.cardsPerRow
                    spacing: Theme.gap

                    Repeater {
                        model: group.item.cards.model

                        CollectionCard {
                            width: root.cardWidth
                            height: Math.round(root.cardWidth * 1.05)
                            isNear: root.visible && Math.abs(group.y + y + height / 2 - root.contentY - root.height / 2) < root.height / 2 + height
                        }
                    }
                }
            }
        }
    }
}
