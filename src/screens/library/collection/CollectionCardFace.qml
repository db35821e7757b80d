import QtQuick
import Skarn.Ui
import Skarn.Screens

ThemedPanel {
    id: root

    required property LibraryCardButton item

    frameColor: root.item.unique ? Theme.gold : root.item.unlocked ? root.item.tint : Theme.disabled
    frameWidth: root.item.unlocked ? 4 : 2

    Picture {
        x: 9
        y: 9
        width: parent.width - 18
        height: parent.height - 58
        fillMode: Image.PreserveAspectCrop
        key: root.item.portrait
        grey: !root.item.unlocked
        opacity: grey ? 0.55 : 1
    }

    Picture { x: 12; y: 12; width: 44; height: 44; key: root.item.emblem }
    Icon { x: parent.width - 54; y: 12; visible: root.item.unique; name: "crown"; size: 42 }

    BodyText {
        x: 16
        y: parent.height - 48
        width: parent.width - 76
        height: 42
        widget: root.item.nameText
        color: root.item.unlocked ? Theme.text : Theme.textDim
        strong: true
    }

    LevelBadge {
        x: parent.width - width - 14
        y: parent.height - 41
        opacity: root.item.unlocked ? 1 : 0.4
        text: root.item.levelText.text
    }

    Sparks { widget: root.item.tapEffect; reach: 190 }
}
