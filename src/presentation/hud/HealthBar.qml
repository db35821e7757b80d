pragma ComponentBehavior: Bound
import QtQuick
import Skarn.Presentation
import Skarn.Ui

// A fighter's name, damage and defence, and the frame of the health bar, which a HealthFill of the same size fills.
// On the right-hand side it is mirrored.
WidgetItem {
    id: root

    required property FighterHealth health

    component Stat: Row {
        property alias icon: glyph.name
        property alias label: number.widget
        property alias change: sparks.widget

        spacing: Theme.gapSmall / 2
        visible: number.text !== ""

        Item {
            width: 26
            height: 26

            Icon { id: glyph; anchors.fill: parent }
            Sparks { id: sparks; widget: root.health.updateDamageVfx; reach: 46 }
        }

        BodyText { id: number; height: 26; size: Theme.sizeSmall + 2; strong: true; outlined: true }
    }

    widget: health.frame
    visible: health.active && health.frame.active
    implicitWidth: 380
    implicitHeight: 98

    BodyText {
        width: root.width
        height: 32
        leftPadding: Theme.gapSmall
        rightPadding: Theme.gapSmall
        widget: root.health.titleText
        font.family: Theme.titleFontFor(text)
        size: Theme.sizeBody + 2
        strong: true
        outlined: true
        horizontalAlignment: root.health.right ? Text.AlignRight : Text.AlignLeft
    }

    Bar {
        id: bar

        y: 34
        width: root.width
        height: 32
        widget: root.health.bgImage
        filled: false
    }

    Row {
        x: root.health.right ? root.width - width - Theme.gapSmall : Theme.gapSmall
        y: bar.y + bar.height + Theme.gapSmall / 2
        spacing: Theme.gap

        Stat { icon: "sword"; label: root.health.damagText; change: root.health.updateDamageVfx }
        Stat { icon: "shield"; label: root.health.defenceText; change: root.health.updateDefenceVfx }
    }
}
