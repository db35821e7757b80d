import QtQuick
import Skarn.Ui
import Skarn.Screens

ScreenFrame {
    id: root

    required property InventoryScreen view

    title: qsTrId("INVENTORY_TITLE")
    background: "backgrounds/forge"
    dim: 0.5
    backButton: view.exitButton
    actions: [
        Chip { widget: root.view.currencyCounter; icon: "coin" },
        IconButton { widget: root.view.infoButton; icon: "help" }
    ]

    Column {
        id: tabs

        spacing: Theme.gap

        Repeater {
            model: root.view.panelButtons.model

            PanelButton {
                id: tab

                required property CustomPanelButton item

                widget: item
                width: 280
                height: 96
                selected: item.selected

                Picture { x: 18; y: 16; widget: tab.item.icon }
                BodyText { x: 96; width: 172; height: parent.height; widget: tab.item.title; size: 24; strong: true }
            }
        }
    }

    ThemedButton {
        anchors.bottom: parent.bottom
        width: tabs.width
        height: 96
        widget: root.view.forgeButton
        icon: "anvil"
        text: qsTrId("FORGE_TITLE")
        textSize: 30
        primary: true
    }

    ThemedPanel {
        anchors.fill: parent
        anchors.leftMargin: tabs.width + Theme.margin

        GearGrid { anchors.fill: parent; anchors.margins: Theme.gap; widget: root.view.inventoryContent }
    }
}
