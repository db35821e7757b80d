import QtQuick
import Skarn.Ui
import Skarn.Screens

// Draws a PlayerRankUI: the badge, and beside it the bar with its texts. It scales with its height.
WidgetItem {
    id: root

    readonly property PlayerRankUI rank: widget as PlayerRankUI
    readonly property int textSize: Math.max(16, Math.round(height * 0.2))

    implicitWidth: 300
    implicitHeight: 80

    WidgetItem {
        anchors.fill: parent
        widget: root.rank.rootObj

        RankBadge { width: root.height; widget: root.rank.rankIcon }

        Bar {
            id: bar

            x: root.height + Theme.gapSmall
            y: root.height * 0.52
            width: root.width - x
            height: Math.max(18, root.height * 0.22)
            widget: root.rank.bar
        }

        BodyText {
            anchors.left: bar.left
            anchors.bottom: bar.top
            anchors.margins: 4
            width: bar.width - stats.width - Theme.gap
            transformOrigin: Item.Left
            widget: root.rank.btmText
            size: root.textSize
            color: Theme.goldLight
            strong: true
        }

        BodyText {
            id: stats

            anchors.right: bar.right
            anchors.bottom: bar.top
            anchors.margins: 4
            widget: root.rank.statsText
            size: root.textSize
        }
    }

    Icon {
        anchors.centerIn: parent
        widget: root.rank.offImage
        name: "offline"
        size: 44
    }
}
