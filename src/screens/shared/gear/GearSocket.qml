import QtQuick
import Skarn.Ui
import Skarn.Screens

// Draws a GearSlot or a ForgeGearSlot, at any size. The forge's caption hangs below it.
WidgetItem {
    id: root

    readonly property BaseGearSlot slot: widget as BaseGearSlot
    readonly property ForgeGearSlot forgeSlot: widget as ForgeGearSlot

    implicitWidth: 104
    implicitHeight: 104

    RoundedBox {
        anchors.fill: parent
        anchors.margins: -7
        visible: root.slot.blurObj.active
        radius: Theme.radius
        color: Theme.faded(Theme.gold, 0.35)
        borderColor: Theme.gold
        borderWidth: 2
    }

    Pressable {
        anchors.fill: parent
        widget: root.slot.button
        enabled: interactable

        ThemedPanel {
            anchors.fill: parent
            sunken: true
            radius: 10
            frameColor: Theme.frame
            frameWidth: 2
        }

        Picture {
            anchors.fill: parent
            anchors.margins: root.width * 0.18
            widget: root.slot.iconImage
            opacity: 0.6
        }

        GearTile {
            anchors.fill: parent
            widget: root.slot.gearItem
            opacity: root.slot.blurObj.active ? 0.55 : 1
        }
    }

    IconButton {
        x: parent.width - 26
        y: -16
        width: 40
        height: 40
        widget: root.forgeSlot ? root.forgeSlot.closeButton : null
        visible: root.forgeSlot !== null && root.forgeSlot.closeButton.active
        icon: "close"
        color: Theme.danger
    }

    BodyText {
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height + Theme.gapSmall
        width: parent.width * 1.4
        widget: root.forgeSlot ? root.forgeSlot.text : null
        size: Theme.sizeSmall
        centered: true
        wrapMode: Text.Wrap
    }
}
