import QtQuick
import Skarn.Ui
import Skarn.Presentation
import Skarn.Screens

// One side of the battle HUD, hugging an upper corner: all of it that changes only from one blow to the next. A
// PlayerPanelOverlay draws what moves over it.
Item {
    id: root

    required property PlayerBlock side
    readonly property HealthBar healthBar: health
    readonly property Item portrait: badge
    readonly property bool mirrored: side.healthBar.right

    // The x of something `inset` from this side's edge of the screen.
    function place(inset: real, itemWidth: real): real {
        return mirrored ? width - inset - itemWidth : inset
    }

    y: 12
    width: Math.min(600, parent.width / 2 - 124)
    height: 116

    WidgetItem {
        anchors.fill: parent
        widget: root.side.panelBg

        RoundedBox {
            anchors.fill: parent
            radius: Theme.radius
            color: Theme.faded(Theme.night, 0.66)
            borderColor: Theme.faded(Theme.tintOr(root.side.fighterIcon.tint, Theme.frame), 0.55)
            borderWidth: 2
        }
    }
    FighterBadge {
        id: badge

        x: root.place(0, width)
        width: root.height
        height: root.height
        widget: root.side.fighterIcon
    }
    HealthBar {
        id: health

        x: root.place(root.height + 10, width)
        y: 8
        width: root.width - root.height - 24
        health: root.side.healthBar
    }
    WidgetItem {
        x: root.place(root.width - 14 - width, width)
        y: 7
        width: blessing.width
        widget: root.side.scaleStatsBar

        Row {
            id: blessing
            spacing: Theme.gapSmall
            layoutDirection: root.mirrored ? Qt.RightToLeft : Qt.LeftToRight

            Chip {
                height: 32
                widget: root.side.scaleStatsBar.damageCoefText
                icon: "blessing"
                textColor: Theme.goldLight
            }
            Chip {
                height: 32
                widget: root.side.scaleStatsBar.energyText
                icon: "energy"
                textColor: Theme.energy
            }
        }
    }
    Chip {
        x: root.place(root.width - 14 - width, width)
        y: 78
        height: 32
        widget: root.side.fightersNumber
        label: root.side.fightersNumber.numberText
        icon: "cards"
    }
}
