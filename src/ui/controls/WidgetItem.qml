import QtQuick
import Skarn.Engine

// An item that shows, fades, scales, turns and moves as its widget says. Without a widget it is a plain item.
Item {
    id: root

    property Widget widget: null

    visible: !widget || widget.active
    opacity: widget ? widget.alpha : 1
    scale: widget ? widget.scale : 1
    rotation: widget ? widget.rotation : 0
    transform: Translate {
        x: root.widget ? root.widget.offset.x : 0
        y: root.widget ? root.widget.offset.y : 0
    }
}
