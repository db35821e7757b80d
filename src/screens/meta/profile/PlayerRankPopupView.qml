import QtQuick
import QtQuick.Layouts
import Skarn.Ui
import Skarn.Screens

PopupFrame {
    id: root

    required property PlayerRankPopup view

    popup: view
    title: qsTrId("PROFILE_RANK_REWARDS")
    closeButton: view.exitButton
    panelWidth: 1120

    ThemedList {
        Layout.fillWidth: true
        implicitHeight: 326
        widget: root.view.playerRankElementList
        orientation: ListView.Horizontal

        delegate: ThemedPanel {
            id: element

            required property PlayerRankRewardElement item

            width: 150
            height: 310
            sunken: true
            frameColor: item.current ? Theme.gold : item.reached ? Theme.good : Theme.frame
            frameWidth: item.current ? 4 : 2

            Column {
                anchors.horizontalCenter: parent.horizontalCenter
                y: Theme.gap
                spacing: Theme.margin
                opacity: element.item.reached && !element.item.current ? 0.4 : 1

                RankBadge { width: 120; widget: element.item.rankIcon }
                RewardTile { widget: element.item.chest; size: 120; showsAmount: false }
            }
        }
    }
}
