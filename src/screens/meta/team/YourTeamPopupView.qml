import QtQuick
import Skarn.Ui
import Skarn.Screens

Item {
    id: root

    required property YourTeamPopup view
    readonly property bool isInfo: view.closeButton.active
    readonly property real cardsWidth: Math.max(1, view.heroItems.count) * (310 + Theme.gap) - Theme.gap

    Rectangle {
        anchors.fill: parent
        visible: root.isInfo
        color: Theme.shade

        InputBlocker {}
    }
    ChoiceSheet {
        anchors.fill: parent
        anchors.bottomMargin: root.isInfo ? (root.height - sheetHeight) / 2 - Theme.margin : 0
        popup: root.view
        title: root.isInfo ? qsTrId("PUP_TEAM_TITLE") : qsTrId("PUP_TEAM_WHO_FIGHTS")
        sheetWidth: Math.max(480, root.cardsWidth + 40)
        sheetHeight: 256

        ThemedList {
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(parent.width, root.cardsWidth)
            height: 206
            widget: root.view.heroItems
            orientation: ListView.Horizontal
            interactive: width < root.cardsWidth
            delegate: TeamCard {}
        }
        IconButton {
            x: parent.width - 22
            y: -60
            width: 56
            height: 56
            widget: root.view.closeButton
            icon: "close"
            color: Theme.danger
        }
    }
}
