import QtQuick
import Skarn.Ui
import Skarn.Screens

// The super skill that a side uses in this round.
WidgetItem {
    id: root

    readonly property SuperSkillIconHUD skill: widget as SuperSkillIconHUD

    width: 72
    height: 72

    // It stays the same for the whole round. Below it hangs the badge with the count.
    StillLayer {
        width: root.width
        height: root.height + 14

        Item {
            width: root.width
            height: root.height

            RoundedBox {
                anchors.fill: parent
                radius: width / 2
                color: Theme.night
                borderColor: Theme.tintOr(root.skill.tint, Theme.gold)
                borderWidth: 3
            }
            Picture {
                anchors.fill: parent
                anchors.margins: 4
                widget: root.skill.superSkillIcon
                opacity: root.skill.blockSuperSkillIcon.active ? 0.35 : 1
            }
            Icon {
                anchors.fill: parent
                anchors.margins: 6
                widget: root.skill.blockSuperSkillIcon
                name: "blocked"
            }
            LevelBadge {
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.verticalCenter: parent.bottom
                text: root.skill.counterText.active ? root.skill.counterText.text : ""
            }
        }
    }
}
