import QtQuick
import Skarn.Ui
import Skarn.Screens

WidgetItem {
    id: root

    readonly property RankUIIcon rank: widget as RankUIIcon

    implicitWidth: 96
    implicitHeight: width

    Halo { size: root.width * 1.25; color: root.rank.tint }
    Picture { anchors.fill: parent; widget: root.rank.iconImage }

    BodyText {
        anchors.centerIn: parent
        widget: root.rank.rankText
        size: Math.round(root.height * 0.26)
        strong: true
        outlined: true
    }
}
