pragma ComponentBehavior: Bound
import QtQuick
import Skarn.Ui

Row {
    id: root

    required property PlayerStats widget

    visible: widget.active
    spacing: Theme.gapSmall

    Repeater {
        model: root.widget.markCount

        Rectangle {
            required property int index

            width: 22
            height: 22
            radius: 11
            color: index < root.widget.wins ? Theme.gold : Theme.well
            border.color: Theme.tintOr(root.widget.tint, Theme.frame)
            border.width: 2
        }
    }
}
