import QtQuick
import Skarn.Ui
import Skarn.Screens

Item {
    id: root

    required property MainMenuScreen view

    Backdrop {}

    Item {
        id: heroes

        property real breath

        anchors.horizontalCenter: parent.horizontalCenter
        y: (parent.height - 720) / 2 + 560

        NumberAnimation on breath { from: 0; to: 2 * Math.PI; duration: 3600; loops: Animation.Infinite }

        Picture { x: -420; y: -345 + 4 * Math.sin(heroes.breath + 2); width: 340; height: 340; key: "heroes/elf_04" }
        Picture { x: 80; y: -345 + 4 * Math.sin(heroes.breath + 4); width: 340; height: 340; key: "heroes/mage_04"; mirror: true }
        Picture { x: -205; y: -385 + 4 * Math.sin(heroes.breath); width: 410; height: 410; key: "heroes/chev_04_legendary" }
    }

    Item {
        anchors.fill: parent
        anchors.margins: Theme.margin
        anchors.topMargin: Theme.gap

        ProfileButton { profile: root.view.profilePanel; rank: root.view.rankUI }

        Row {
            anchors.right: parent.right
            y: 10
            spacing: Theme.gap

            Chip { anchors.verticalCenter: parent.verticalCenter; widget: root.view.currencyCounter; icon: "coin"; height: 54 }
            IconButton { widget: root.view.whatsNewButton; icon: "mail" }
            IconButton { widget: root.view.settingsButton; icon: "settings" }
        }

        Column {
            y: 130
            width: 190

            Icon { anchors.horizontalCenter: parent.horizontalCenter; name: "logo"; size: 150 }
            TitleText { anchors.horizontalCenter: parent.horizontalCenter; text: qsTrId("UI_GAME_TITLE"); size: Theme.sizeHuge }
        }

        DailyBonusButton { anchors.right: parent.right; y: 130; widget: root.view.dailyBonus }

        Row {
            anchors.bottom: parent.bottom
            spacing: Theme.gap

            MenuTile { widget: root.view.libraryButton; icon: "book"; text: qsTrId("SCR_MAIN_LIBRARY") }
            MenuTile { widget: root.view.holdersButton; icon: "cards"; text: qsTrId("MENU_HOLDERS") }
            MenuTile { widget: root.view.scanButton; icon: "scan"; text: qsTrId("MENU_SCAN") }
            MenuTile { widget: root.view.previewButton; icon: "eye"; text: qsTrId("SCR_MAIN_PREVIEW") }
        }

        ThemedButton {
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 4
            width: 380
            height: 120
            widget: root.view.playButton
            text: qsTrId("MENU_PLAY")
            textSize: 50
            primary: true
        }
    }
}
