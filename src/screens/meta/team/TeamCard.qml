pragma ComponentBehavior: Bound
import QtQuick
import Skarn.Ui
import Skarn.Screens

// A hero of the team: portrait and name, and its gear in two columns beside them.
Item {
    id: root

    required property HeroItem item
    readonly property bool hasFallen: item.lockImage.active

    width: 310
    height: 200

    PanelButton {
        width: parent.width
        height: parent.height - 6
        widget: root.item.button
        frameColor: interactable ? Theme.gold : root.hasFallen ? Theme.disabled : Theme.frame

        Portrait {
            id: portrait
            x: 12
            y: 12
            width: 140
            height: 140
            picture: root.item.heroImage
            color: root.hasFallen ? Theme.disabled : Theme.tintOr(root.item.tint, Theme.frame)
            opacity: root.hasFallen ? 0.3 : 1
        }
        Icon {
            anchors.centerIn: portrait
            widget: root.item.lockImage
            name: "skull"
            size: 72
        }
        TitleText {
            anchors.fill: parent
            anchors.margins: Theme.gapSmall
            anchors.topMargin: portrait.y + portrait.height + 2
            widget: root.item.nameText
            size: 24
            centered: true
            color: root.hasFallen ? Theme.textDim : Theme.goldLight
        }
    }
    Grid {
        x: 162
        y: 15
        columns: 2
        spacing: 6
        opacity: root.hasFallen ? 0.4 : 1

        Repeater {
            model: root.item.gearSlots.model

            GearSocket {
                required property GearSlot item

                width: Theme.touchSize
                height: Theme.touchSize
                widget: item
            }
        }
    }
}
