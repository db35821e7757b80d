pragma ComponentBehavior: Bound
import QtQuick
import Skarn.Engine
import Skarn.Ui
import Skarn.Screens

// The pieces that can be reforged, under the names of their kinds.
ScrollPane {
    id: root

    required property ListWidget groups

    widget: groups
    implicitHeight: Math.min(column.height, 460)
    contentHeight: column.height

    Column {
        id: column

        spacing: Theme.gap

        Repeater {
            model: root.groups.model

            Column {
                id: group

                required property ForgeGearGroup item

                spacing: Theme.gapSmall

                BodyText { widget: group.item.title; color: Theme.gold; strong: true }

                Flow {
                    width: root.width
                    spacing: Theme.gap

                    Repeater {
                        model: group.item.pieces.model

                        GearTile {
                            required property GearItem item

                            widget: item
                        }
                    }
                }
            }
        }
    }
}
