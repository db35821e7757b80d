import QtQuick
import Skarn.Ui
import Skarn.Screens

Item {
    id: root

    required property ProfileScreen view

    ScreenFrame {
        anchors.fill: parent
        title: qsTrId("PROFILE_TITLE")
        backButton: root.view.backButton
        actions: [
            Chip { widget: root.view.currencyCounter; icon: "coin" },
            IconButton { widget: root.view.tutorialButton; icon: "help" }
        ]

        Row {
            anchors.centerIn: parent
            spacing: Theme.margin

            ThemedPanel {
                width: 420
                height: 520

                Column {
                    anchors.centerIn: parent
                    width: 360
                    spacing: 22

                    Portrait {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 280
                        height: 280
                        picture: root.view.profilePanel.profileImage
                        color: Theme.gold
                    }

                    TitleText {
                        width: parent.width
                        widget: root.view.profilePanel.nicknameText
                        centered: true
                        // A long name is cut short while it can still be read.
                        minimumPixelSize: Theme.sizeBody
                    }

                    ThemedButton {
                        anchors.horizontalCenter: parent.horizontalCenter
                        widget: root.view.editButton
                        text: qsTrId("PROFILE_EDIT")
                        primary: true
                    }
                }
            }

            Column {
                spacing: Theme.margin

                PanelButton {
                    width: 640
                    height: 300
                    widget: root.view.rankButton

                    RankPlate { x: 32; y: 32; width: parent.width - 72; height: 150; widget: root.view.rankUI }

                    Row {
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 200
                        spacing: Theme.gap

                        Picture { width: 72; height: 72; key: "chests/EpicChest" }
                        TitleText { height: 72; text: qsTrId("PROFILE_RANK_REWARDS"); size: Theme.sizeHeading }
                        Icon { height: 72; name: "right" }
                    }
                }

                ThemedPanel {
                    width: 640
                    height: 192

                    Icon { x: 40; anchors.verticalCenter: parent.verticalCenter; name: "cards"; size: 130 }

                    Column {
                        x: 196
                        anchors.verticalCenter: parent.verticalCenter

                        BodyText { text: qsTrId("PROFILE_COLLECTED"); size: 26; color: Theme.textDim }
                        BodyText { widget: root.view.collectedCardsCountText; size: Theme.sizeHuge; strong: true }
                    }
                }
            }
        }
    }

    ProfileEditor {
        anchors.fill: parent
        popup: root.view
        editor: root.view.editProfilePanel
    }
}
