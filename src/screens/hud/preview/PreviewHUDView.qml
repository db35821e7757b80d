import QtQuick
import Skarn.Ui
import Skarn.Screens

Item {
    id: root

    required property PreviewHUD view

    ThemedPanel {
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.gap
        width: notice.width + 2 * Theme.margin
        height: 56
        widget: root.view.charBlockedPanel
        sunken: true
        radius: height / 2
        frameColor: Theme.goldDark
        frameWidth: 2

        Row {
            id: notice
            anchors.centerIn: parent
            spacing: Theme.gapSmall

            Icon { name: "lock" }
            BodyText {
                height: 36
                text: qsTrId("HUD_HERO_NOT_OWNED")
                strong: true
            }
        }
    }
    TableButtons {
        hud: root.view

        IconButton {
            widget: root.view.selectCharButton
            icon: "cards"
        }
        IconButton {
            widget: root.view.matchmakingButton
            icon: "qr"
        }
    }
    HudMessage { hud: root.view }
    ThemedButton {
        x: 100
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.margin
        height: Theme.touchSize
        widget: root.view.legendaryViewButton
        text: qsTrId("HUD_LEGENDARY_VIEW")
        icon: "crown"
        primary: true
    }
    Grid {
        x: Theme.gap
        y: 88
        visible: root.view.debugTools.active
        columns: 2
        spacing: Theme.gapSmall

        Repeater {
            model: root.view.debugTools.model

            ThemedButton {
                required property SimpleButton item

                width: 170
                height: 58
                widget: item
                textSize: Theme.sizeSmall
            }
        }
    }
}
