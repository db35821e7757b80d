import QtQuick
import QtQuick.Layouts
import Skarn.Ui
import Skarn.Screens

PopupFrame {
    id: root

    required property RankUpPopup view

    popup: view
    title: qsTrId("RANK_UP_TITLE")

    RowLayout {
        Layout.alignment: Qt.AlignHCenter
        Layout.fillWidth: false
        spacing: Theme.margin

        RankBadge {
            implicitWidth: 240
            implicitHeight: 240
            widget: root.view.playerRankUI.rankIcon

            Sparks { widget: root.view.rankVFX; reach: 320 }
        }

        Icon { visible: root.view.chestReward.active; name: "plus"; size: 44 }
        RewardTile { implicitHeight: size; widget: root.view.chestReward; size: 170; showsAmount: false }
    }

    ButtonRow {
        ThemedButton { widget: root.view.continueButton; text: qsTrId("RANK_UP_CONTINUE"); primary: true }
    }
}
