import QtQuick
import QtQuick.Layouts
import Skarn.Engine
import Skarn.Ui
import Skarn.Screens

Item {
    id: root

    required property DebriefingScreen view
    readonly property DebriefingRoot result: view.root

    component Spoils: ThemedPanel {
        id: spoils

        property string title: ""

        Layout.fillWidth: true
        Layout.maximumWidth: 900
        // With room for the badges under the chests.
        implicitHeight: 252

        TitleText { y: 12; width: parent.width; text: spoils.title; size: Theme.sizeHeading; centered: true }
    }

    Backdrop { key: "backgrounds/arena"; dim: root.result.win ? 0.35 : 0.65 }

    ColumnLayout {
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Theme.margin, 1300)
        spacing: 20

        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            Layout.fillWidth: false
            visible: root.result.active
            spacing: Theme.margin

            Item {
                implicitWidth: 130
                implicitHeight: 130

                Halo { size: 240; color: root.result.win ? Theme.gold : Theme.danger }
                Icon { anchors.fill: parent; name: root.result.win ? "trophy" : "skull" }
            }

            Column {
                TitleText {
                    text: root.result.win ? qsTrId("RESULT_VICTORY") : qsTrId("RESULT_DEFEAT")
                    size: 76
                    color: root.result.win ? Theme.goldLight : Theme.text
                }

                BodyText { widget: root.view.dungeonAndLevelText; visible: text !== ""; size: 26; strong: true }
            }
        }

        PanelButton {
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: 640
            implicitHeight: 124
            widget: root.view.rankButton

            RankPlate {
                anchors.fill: parent
                anchors.margins: 12
                anchors.rightMargin: Theme.margin
                widget: root.view.rankIndicator
            }
        }

        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            visible: root.result.active
            spacing: 20

            Spoils {
                Layout.preferredWidth: 160 + 120 * root.result.combatAwards.count
                visible: root.result.combatAwards.count > 0
                title: qsTrId("RESULT_AWARDS")

                RewardRow { x: 20; y: 64; width: parent.width - 40; widget: root.result.combatAwards; tileSize: 96 }
            }

            Spoils {
                Layout.preferredWidth: 640
                visible: root.result.chests.active || root.result.rewards.active
                title: root.result.chests.active ? qsTrId("RESULT_CHESTS") : qsTrId("RESULT_CHEST_CONTENTS")

                RewardRow {
                    x: 20
                    y: 64
                    width: parent.width - 40
                    implicitHeight: tileSize + 92
                    widget: root.result.chests
                    tileSize: 96
                }
                RewardRow { x: 20; y: 64; width: parent.width - 40; widget: root.result.rewards; tileSize: 96 }
            }
        }

        Paragraph {
            visible: root.result.active && !root.result.win && root.result.chooseButton.active
            text: qsTrId("RESULT_DEFEAT_HINT")
            size: Theme.sizeBody
        }

        ButtonRow {
            ThemedButton { widget: root.view.exitButton; icon: "home"; text: qsTrId("SCR_GAMEOVER_MENU_BTN") }

            ButtonRow {
                Layout.topMargin: 0
                visible: root.result.active

                ThemedButton { widget: root.result.repeatButton; text: qsTrId("RESULT_REPEAT"); primary: !root.result.win }
                ThemedButton { widget: root.result.duelRepeatButton; text: qsTrId("SCR_GAMEOVER_REVANCHE_BTN"); primary: true }

                ThemedButton {
                    widget: root.result.chooseButton
                    text: qsTrId("RESULT_CHOOSE_DUNGEON")
                    primary: root.result.win
                }
            }
        }
    }
}
