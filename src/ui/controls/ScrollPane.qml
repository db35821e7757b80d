import QtQuick
import Skarn.Engine
import Skarn.Ui

// Scrolls vertically through content of the given `contentHeight`.
Flickable {
    id: root

    property ScrollWidget widget: null

    contentWidth: width
    flickableDirection: Flickable.VerticalFlick
    boundsBehavior: Flickable.DragOverBounds
    clip: true

    ScrollLink {
        flickable: root
        widget: root.widget
    }
}
