import QtQuick
import QtQuick.Layouts
import Skarn.Ui
import Skarn.Screens

PopupFrame {
    id: root

    required property ChestRewardPopup view

    popup: view
    title: view.chestNameText.text
    panelWidth: 900

    Item {
        Layout.fillWidth: true
        implicitHeight: 190

        Halo { size: 300; color: root.view.glowImage.tint }
        Picture { anchors.centerIn: parent; width: 220; height: 220; widget: root.view.glowImage }
    }

    RewardRow {
        Layout.fillWidth: true
        widget: root.view.rewards
        tileSize: 120
    }

    ButtonRow {
        ThemedButton { widget: root.view.closeBtn; text: qsTrId("CHEST_COLLECT"); primary: true }
    }
}
