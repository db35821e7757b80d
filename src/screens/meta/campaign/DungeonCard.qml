import QtQuick
import Skarn.Ui
import Skarn.Screens

PanelButton {
    id: root

    required property DungeonItem item

    widget: item.buttonZone
    selected: item.selected

    Image {
        anchors.fill: parent
        anchors.margins: 7
        source: root.item.iconImage.source
        sourceSize.width: 640
        fillMode: Image.PreserveAspectCrop

        Rectangle { anchors.fill: parent; color: Theme.faded(Theme.night, root.item.locked ? 0.7 : 0.25) }
    }

    TitleText { x: 22; y: 14; width: parent.width - 180; widget: root.item.nameText; size: 32; outlined: true }

    Portrait {
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.margins: 22
        width: 124
        height: 124
        picture: root.item.frameImage
        color: root.item.locked ? Theme.disabled : Theme.danger

        Icon {
            anchors.centerIn: parent
            visible: root.item.locked || root.item.completed
            name: root.item.locked ? "lock" : "trophy"
            size: 68
        }
    }

    Row {
        x: 22
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 6
        spacing: Theme.gapSmall

        Repeater {
            model: root.item.dungeonRewards.model

            RewardTile {
                required property ChestReward item

                widget: item
                size: 62
            }
        }
    }
}
