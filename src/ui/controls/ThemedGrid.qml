import QtQuick
import Skarn.Engine
import Skarn.Ui

// A scrolling grid of a list widget, with as many columns as fit. Its delegate declares `required property SomeTile item`.
GridView {
    id: root

    required property ListWidget widget
    property real minimumCellWidth: 140

    model: widget.model
    visible: widget.active
    cellWidth: Math.max(1, Math.floor(width / Math.max(1, Math.floor(width / minimumCellWidth))))
    cellHeight: cellWidth
    clip: true
    boundsBehavior: Flickable.DragOverBounds

    ScrollLink {
        flickable: root
        widget: root.widget
    }

    Connections {
        target: root.widget
        function onItemsRemoved() { root.forceLayout() }
    }
}
