import QtQuick
import Skarn.Ui
import Skarn.Screens

// Draws a BaseGearItem or a GearItem, at any size.
WidgetItem {
    id: root

    readonly property BaseGearItem gear: widget as BaseGearItem
    readonly property GearItem counted: widget as GearItem
    // The black of a piece that the player lacks would vanish against the panels.
    readonly property bool isLacking: gear.tint.hsvValue === 0

    implicitWidth: 104
    implicitHeight: 104

    Pressable {
        anchors.fill: parent
        widget: root.gear.button
        enabled: interactable

        Portrait {
            anchors.fill: parent
            picture: root.gear.iconImage
            color: root.isLacking ? Theme.disabled : root.gear.tint
        }

        RoundedBox {
            anchors.fill: parent
            visible: root.gear.disabledFrameObject.active || root.isLacking
            radius: 10
            color: Theme.faded(Theme.night, 0.6)
        }

        LevelBadge {
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: -4
            text: root.counted && root.counted.itemCountText.active ? root.counted.itemCountText.text : ""
        }

        LevelBadge {
            x: -4
            y: -6
            text: root.gear.iconNewObject.active ? qsTrId("GEAR_NEW_BADGE") : ""
            color: Theme.danger
        }
    }
}
