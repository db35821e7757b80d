import QtQuick
import Skarn.Ui
import Skarn.Screens

// A hero on offer, with its price, level and combat power.
PanelButton {
    id: root

    readonly property DetailHeroSlot hero: widget as DetailHeroSlot
    readonly property bool isOut: hero.isLocked || hero.isBlocked

    selected: hero.isSelected

    Portrait {
        id: portrait
        x: 10
        y: 10
        width: parent.width - 2 * x
        height: width
        picture: root.hero.iconImage
        color: root.selected ? Theme.gold : Theme.tintOr(root.hero.tint, Theme.frame)

        LevelBadge {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.verticalCenter: parent.bottom
            text: root.hero.levelText.text
        }
    }
    BodyText {
        id: name
        x: 10
        y: portrait.y + portrait.height + 14
        width: portrait.width
        height: 28
        widget: root.hero.nameText
        font.family: Theme.titleFontFor(text)
        strong: true
        centered: true
    }
    Chip {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: name.bottom
        height: 34
        widget: root.hero.combatPowerCounter
        icon: "flame"
    }
    RoundedBox {
        anchors.fill: parent
        visible: root.isOut
        radius: Theme.radius
        color: Theme.faded(Theme.night, 0.62)
    }
    Column {
        anchors.centerIn: portrait
        visible: root.hero.isLocked && !root.hero.isBlocked

        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            name: "lock"
            size: 44
        }
        Chip {
            height: 40
            text: "−" + root.hero.deficitTokenCounter.counterText.text
            icon: "token"
            textColor: Theme.danger
        }
    }
    Chip {
        x: -4
        y: -2
        height: 42
        widget: root.hero.intTokenCounter
        icon: "token"
    }
    RoundedBox {
        x: parent.width - width + 4
        y: -2
        width: 42
        height: 42
        visible: root.selected
        radius: 21
        color: Qt.darker(Theme.good, 1.3)
        borderColor: Theme.paper
        borderWidth: 2

        Icon {
            anchors.centerIn: parent
            name: "check"
            size: 28
        }
    }
}
