import QtQuick
import QtQuick.Layouts
import Skarn.Ui
import Skarn.Screens

PanelButton {
    id: root

    required property LevelItem item

    widget: item.buttonZone
    selected: item.selected && !item.locked
    pressedScale: 0.99

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 18
        spacing: Theme.gap
        opacity: root.item.locked ? 0.6 : 1

        Portrait {
            implicitWidth: 82
            implicitHeight: 82
            picture: root.item.iconImage
            color: root.item.tipButton.active ? Theme.danger : Theme.frame
        }

        ColumnLayout {
            spacing: 0

            TitleText { Layout.fillWidth: true; widget: root.item.nameText; size: Theme.sizeHeading }
            BodyText { Layout.fillWidth: true; widget: root.item.descriptionText; size: 19; color: Theme.textDim }
        }

        IconButton { widget: root.item.tipButton; icon: "skull"; color: Theme.danger }

        RewardTile {
            implicitHeight: size
            widget: root.item.chestReward
            size: 76
            showsAmount: false
        }

        Item {
            implicitWidth: 170
            implicitHeight: 68

            ThemedButton {
                anchors.fill: parent
                widget: root.item.playButton
                text: qsTrId("CAMPAIGN_PLAY")
                primary: root.selected
            }

            Icon { anchors.centerIn: parent; visible: root.item.locked; name: "lock"; size: 44 }
        }
    }
}
