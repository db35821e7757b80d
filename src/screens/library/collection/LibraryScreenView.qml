import QtQuick
import Skarn.Ui
import Skarn.Screens

Item {
    id: root

    required property LibraryScreen view

    ScreenFrame {
        anchors.fill: parent
        visible: !hero.visible
        background: "backgrounds/library"
        dim: 0.5
        backButton: root.view.exitButton
        title: qsTrId("LIBRARY_TITLE")
        actions: [
            TabButton { widget: root.view.libraryBtn; selected: !interactable; text: qsTrId("SCR_MAIN_LIBRARY") },
            TabButton { widget: root.view.holdersBtn; selected: !interactable; text: qsTrId("MENU_HOLDERS") },
            Chip { widget: root.view.scannedCardsCountText; icon: "cards" },
            ThemedButton { widget: root.view.equipmentButton; icon: "bag"; text: qsTrId("INVENTORY_TITLE") },
            IconButton { widget: root.view.refreshButton; icon: "refresh" }
        ]

        CollectionPage { anchors.fill: parent; anchors.bottomMargin: -Theme.margin; grids: root.view.cardGrids }
        CollectionPage { anchors.fill: parent; anchors.bottomMargin: -Theme.margin; grids: root.view.holders }
    }

    HeroPage {
        id: hero

        anchors.fill: parent
        screen: root.view
        page: root.view.characterInfoPanel
    }
}
