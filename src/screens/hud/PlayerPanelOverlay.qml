import QtQuick
import Skarn.Ui
import Skarn.Presentation
import Skarn.Screens

// What lies over a PlayerPanel, in the same place: its health, which moves through most of a round, the sparks that fly
// from the portrait far beyond the panel, and below it the mark of the round's super skill.
Item {
    id: root

    required property PlayerPanel panel
    readonly property PlayerBlock side: panel.side

    x: panel.x
    y: panel.y
    width: panel.width
    height: panel.height

    HealthFill {
        x: root.panel.healthBar.x
        y: root.panel.healthBar.y
        width: root.panel.healthBar.width
        height: root.panel.healthBar.height
        health: root.side.healthBar
    }
    WidgetItem {
        x: root.panel.portrait.x
        width: root.panel.portrait.width
        height: root.panel.portrait.height
        widget: root.side.fighterIcon

        Sparks {
            widget: root.side.updateHUDVfx
            reach: 130
        }
    }
    SuperSkillMark {
        x: root.panel.place((root.height - width) / 2, width)
        y: root.height + 24
        widget: root.side.superSkillIcon
    }
}
