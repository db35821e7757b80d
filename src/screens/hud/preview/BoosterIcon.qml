pragma ComponentBehavior: Bound
import QtQuick
import Skarn.Engine
import Skarn.Ui
import Skarn.Screens

WidgetItem {
    id: root

    readonly property BoosterIconUI booster: widget as BoosterIconUI

    implicitWidth: 88
    implicitHeight: 88

    Repeater {
        model: root.booster.rings.model

        RuneRing {
            required property Widget item
            required property int index

            anchors.centerIn: parent
            width: root.width * (1 - 0.4 * index)
            widget: item
            color: index === 0 ? Theme.gold : Theme.magic
        }
    }
    WidgetItem {
        anchors.fill: parent
        widget: root.booster.boosterIconRoot

        Picture {
            anchors.fill: parent
            widget: root.booster.boosterIcon
        }
    }
}
