pragma ComponentBehavior: Bound
import QtQuick
import Skarn.Ui
import Skarn.Screens

ThemedGrid {
    id: root

    delegate: Item {
        id: cell

        required property GearItem item

        width: root.cellWidth
        height: root.cellHeight

        GearTile { anchors.fill: parent; anchors.margins: 9; widget: cell.item }
    }
}
