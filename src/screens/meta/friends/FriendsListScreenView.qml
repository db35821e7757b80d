import QtQuick
import QtQuick.Layouts
import Skarn.Ui
import Skarn.Screens

ScreenFrame {
    id: root

    required property FriendsListScreen view
    readonly property bool isEmpty: view.friendItems.count === 0

    background: view.overCamera ? "" : "backgrounds/duel"
    title: view.friendsListTitleText.text
    // The title font draws 0 and 1 like letters.
    titleFont: Theme.bodyFont
    backButton: view.exitBtn
    actions: IconButton {
        widget: root.view.tutorialBtn
        icon: "help"
    }

    RowLayout {
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width, 1224)
        height: parent.height
        spacing: Theme.margin

        ThemedList {
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: !root.isEmpty
            widget: root.view.friendItems
            spacing: Theme.gapSmall
            delegate: FriendRow {}
        }

        ThemedPanel {
            Layout.alignment: root.isEmpty ? Qt.AlignCenter : Qt.AlignTop
            implicitWidth: root.isEmpty ? 600 : 380
            implicitHeight: invitation.implicitHeight + 2 * Theme.margin + Theme.gapSmall
            frameColor: Theme.goldDark

            ColumnLayout {
                id: invitation

                x: Theme.margin
                y: Theme.margin
                width: parent.width - 2 * x
                spacing: 20

                Icon {
                    Layout.alignment: Qt.AlignHCenter
                    name: "duel"
                    size: 150
                }

                Paragraph {
                    text: root.isEmpty ? qsTrId("SCR_FRIENDS_EMPTY") : qsTrId("SCR_FRIENDS_HINT")
                    size: root.isEmpty ? 24 : 20
                }

                ThemedButton {
                    Layout.alignment: Qt.AlignHCenter
                    implicitWidth: 324
                    implicitHeight: 80
                    widget: root.view.playBtn
                    text: qsTrId("SCR_FRIENDS_INVITE")
                    primary: true
                }

                ThemedButton {
                    Layout.alignment: Qt.AlignHCenter
                    implicitWidth: 324
                    widget: root.view.myQrBtn
                    text: qsTrId("PUP_MY_CODE")
                    icon: "qr"
                }
            }
        }
    }
}
