import QtQuick
import QtQuick.Layouts
import Skarn.Ui
import Skarn.Screens

Item {
    id: root

    required property ForgeScreen view

    ScreenFrame {
        anchors.fill: parent
        title: qsTrId("FORGE_TITLE")
        background: "backgrounds/forge"
        backButton: root.view.exitButton
        actions: [
            Chip { widget: root.view.currencyCounter; icon: "coin" },
            IconButton { widget: root.view.infoButton; icon: "help" }
        ]

        ThemedPanel {
            anchors.centerIn: parent
            width: 1160
            height: 480

            Paragraph { x: 40; y: 30; width: parent.width - 80; text: qsTrId("FORGE_HINT"); color: Theme.textDim }

            RowLayout {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 100
                spacing: 34

                GearSocket { implicitWidth: 160; implicitHeight: 160; widget: root.view.gearSlot1 }
                GearSocket { implicitWidth: 160; implicitHeight: 160; widget: root.view.gearSlot2 }
                GearSocket { implicitWidth: 160; implicitHeight: 160; widget: root.view.gearSlot3 }

                Item {
                    implicitWidth: 200
                    implicitHeight: 200

                    Halo { size: 260; color: Theme.goldDark }
                    Picture { anchors.fill: parent; widget: root.view.anvil }
                    Sparks { widget: root.view.reforgeVfxObject; reach: 300 }
                }

                GearSocket { implicitWidth: 200; implicitHeight: 200; widget: root.view.gearSlotResult }
            }

            RowLayout {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 364
                spacing: Theme.margin

                PriceChip { implicitHeight: 56; widget: root.view.reforgeCurrencyCounter; icon: "coin" }

                ThemedButton {
                    implicitWidth: 320
                    implicitHeight: 80
                    widget: root.view.reforgeButton
                    text: qsTrId("FORGE_REFORGE")
                    textSize: 30
                    primary: true
                }
            }
        }
    }

    Sheet {
        popup: root.view
        sheet: root.view.forgeGearRoot
        title: qsTrId("FORGE_CHOOSE")
        panelWidth: 900

        ForgePicker {
            Layout.fillWidth: true
            groups: root.view.forgeGearRoot.groups
        }
    }
}
