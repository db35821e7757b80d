import QtQuick
import Skarn.Ui

// A whole panel that can be tapped: a tile, a card, a row.
Pressable {
    id: root

    property bool selected: false
    property color frameColor: Theme.frame

    pressedScale: 0.97

    ThemedPanel {
        anchors.fill: parent
        frameColor: root.selected ? Theme.gold : root.frameColor
        frameWidth: root.selected ? 4 : 2
    }
}
