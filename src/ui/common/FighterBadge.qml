import QtQuick
import Skarn.Ui

WidgetItem {
    id: root

    readonly property FighterIcon fighter: widget as FighterIcon

    implicitWidth: 96
    implicitHeight: 96

    Pressable {
        anchors.fill: parent
        widget: root.fighter.iconBtn

        Portrait {
            anchors.fill: parent
            picture: root.fighter.iconImage
            color: Theme.tintOr(root.fighter.tint, Theme.frame)
        }

        LevelBadge {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.verticalCenter: parent.bottom
            text: root.fighter.fighterLevelText.text
        }
    }
}
