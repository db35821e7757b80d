import QtQuick
import Skarn.Engine
import Skarn.Ui

// A scrolling view of a list widget. Its delegate declares `required property SomeTile item`.
ListView {
    id: root

    required property ListWidget widget

    model: widget.model
    visible: widget.active
    spacing: Theme.gap
    clip: true
    boundsBehavior: Flickable.DragOverBounds

    ScrollLink {
        flickable: root
        widget: root.widget
        horizontal: root.orientation === ListView.Horizontal
    }

    Connections {
        target: root.widget
        function onItemsRemoved() { root.forceLayout() }
    }
}
