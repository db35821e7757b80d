import QtQuick
import QtQuick.Layouts
import Skarn.Ui
import Skarn.Screens

// A friend, with the buttons that challenge and remove them.
Item {
    id: root

    required property FriendsListItemView item

    width: ListView.view ? ListView.view.width - 12 : 0
    height: 116

    ThemedPanel {
        anchors.fill: parent
        anchors.bottomMargin: Theme.gapSmall

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 12
            anchors.rightMargin: 20
            spacing: Theme.gap

            Portrait {
                implicitWidth: 84
                implicitHeight: 84
                picture: root.item.avatarImage
            }

            BodyText {
                Layout.fillWidth: true
                widget: root.item.nicknameText
                size: Theme.sizeHeading
                // A long name is cut short while it can still be read.
                minimumPixelSize: Theme.sizeBody
                strong: true
            }

            ThemedButton {
                widget: root.item.duelBtn
                text: qsTrId("SCR_FRIENDS_CHALLENGE")
                icon: "sword"
                color: Qt.darker(Theme.good, 1.35)
            }

            IconButton {
                widget: root.item.delBtn
                icon: "trash"
            }
        }
    }
}
