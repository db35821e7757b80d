import QtQuick
import Skarn.Engine
import Skarn.Ui

Row {
    id: root

    required property ListWidget widget

    visible: widget.active
    spacing: 12

    Repeater {
        model: root.widget.model

        RoundedBox {
            required property PageDot item

            visible: item.active
            width: item.checkGlowImage.active ? 34 : 14
            height: 14
            radius: 7
            color: item.checkGlowImage.active ? Theme.gold : Theme.frame

            Behavior on width {
                NumberAnimation { duration: Theme.quick }
            }
        }
    }
}
