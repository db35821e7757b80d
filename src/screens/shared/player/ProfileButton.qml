import QtQuick
import Skarn.Ui
import Skarn.Screens

// The player's avatar and name, and rank, on one plate.
PanelButton {
    id: root

    required property ProfilePanel profile
    required property PlayerRankUI rank

    widget: profile.button
    implicitWidth: 560
    implicitHeight: 88

    Portrait { x: 10; y: 10; width: 68; height: 68; picture: root.profile.profileImage; color: Theme.goldDark }

    BodyText {
        x: 92
        width: 170
        height: parent.height
        widget: root.profile.nicknameText
        size: 24
        strong: true
    }

    RankPlate { x: 268; y: 6; width: 274; height: 76; widget: root.rank }
}
