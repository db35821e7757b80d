pragma ComponentBehavior: Bound
import QtQuick
import Skarn.Ui
import Skarn.Screens

ThemedGrid {
    id: root

    readonly property int columns: Math.max(1, Math.floor(width / cellWidth))

    // From the number of pieces: the content height of a grid depends on its own height.
    implicitHeight: Math.min(3, Math.ceil(widget.count / columns)) * cellHeight

    delegate: Item {
        id: cell

        required property GearItem item

        width: root.cellWidth
        height: root.cellHeight

        GearTile { anchors.fill: parent; anchors.margins: 9; widget: cell.item }
    }
}
