pragma ComponentBehavior: Bound
import QtQuick
import Skarn.Ui
import Skarn.Screens

// A list of reward tiles side by side: centred while they fit, scrolling when they do not.
ThemedList {
    id: root

    property real tileSize: 104

    implicitHeight: tileSize + 42
    orientation: ListView.Horizontal
    interactive: leftMargin === 0
    leftMargin: Math.max(0, (width - widget.count * (tileSize + spacing) + spacing) / 2)
    onLeftMarginChanged: contentX = originX - leftMargin

    delegate: RewardTile {
        required property BaseReward item

        widget: item
        size: root.tileSize
    }
}
