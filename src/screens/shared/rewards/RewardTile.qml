import QtQuick
import Skarn.Ui
import Skarn.Screens

// Draws any BaseReward: a square picture of the given `size` with the amount below it, and for a chest the badge that
// says why it came, if it has one.
WidgetItem {
    id: root

    readonly property BaseReward reward: widget as BaseReward
    readonly property GearReward gear: widget as GearReward
    readonly property ChestReward chest: widget as ChestReward
    property real size: 104
    property bool showsAmount: true

    implicitWidth: size
    implicitHeight: size + 34 + (badge.visible ? badge.height + 6 : 0)

    Pressable {
        width: root.size
        height: root.size
        widget: root.chest ? root.chest.button : null
        enabled: root.chest !== null && interactable

        ThemedPanel {
            anchors.fill: parent
            sunken: true
            radius: 10
            frameColor: root.reward.style === "selected" ? Theme.gold : Theme.frame
            frameWidth: root.reward.style === "selected" ? 4 : 2
        }

        Halo {
            visible: root.chest !== null
            size: root.size
            color: root.reward.tint
        }

        Picture {
            anchors.fill: parent
            anchors.margins: root.size * 0.08
            widget: root.reward.image
        }

        Loader {
            anchors.fill: parent
            Component.onCompleted: if (root.gear) setSource("GearTile.qml", { widget: root.gear.gearItem })
        }

        Icon {
            anchors.centerIn: parent
            visible: root.chest !== null && root.chest.checkIconImage.active
            name: "check"
            size: root.size * 0.6
        }
    }

    BodyText {
        y: root.size + 4
        width: root.size
        height: 30
        widget: root.reward.amountText
        visible: root.showsAmount
        size: Math.max(Theme.sizeSmall, Math.min(24, Math.round(root.size * 0.22)))
        strong: true
        centered: true
    }

    RoundedBox {
        id: badge

        anchors.horizontalCenter: parent.horizontalCenter
        y: root.size + 36
        // A little wider than the tile, and no wider than its place in a row; a long text takes a second line.
        width: Math.min(badgeLabel.implicitWidth + Theme.gap, root.size + Theme.gapSmall)
        height: Math.max(28, badgeLabel.contentHeight + 8)
        visible: root.chest !== null && root.chest.badgeText.text !== ""
        radius: 14
        color: Theme.night
        borderColor: Theme.gold
        borderWidth: 2

        BodyText {
            id: badgeLabel

            anchors.centerIn: parent
            width: parent.width - Theme.gapSmall
            widget: root.chest ? root.chest.badgeText : null
            size: 14
            strong: true
            centered: true
            wrapMode: Text.Wrap
        }
    }
}
