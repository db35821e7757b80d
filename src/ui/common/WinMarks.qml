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

        RoundedBox {
            required property int index

            width: 22
            height: 22
            radius: 11
            color: index < root.widget.wins ? Theme.gold : Theme.well
            borderColor: Theme.tintOr(root.widget.tint, Theme.frame)
            borderWidth: 2
        }
    }
}
