import QtQuick
import Skarn.Ui

Item {
    id: root

    required property LoadingScreen view

    Backdrop { key: "backgrounds/loading" }

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height * 0.38 - height / 2

        Icon { anchors.horizontalCenter: parent.horizontalCenter; name: "logo"; size: 240 }
        TitleText { anchors.horizontalCenter: parent.horizontalCenter; text: qsTrId("UI_GAME_TITLE"); size: 92 }
    }

    ThemedPanel {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 48
        width: 760
        height: 112
        widget: root.view.loadingFrame

        Item {
            anchors.fill: parent
            anchors.margins: 22

            BodyText { width: 420; widget: root.view.titleText; strong: true }

            Row {
                anchors.right: parent.right
                spacing: Theme.gap

                BodyText { widget: root.view.progressMbText; color: Theme.textDim }
                BodyText { widget: root.view.progressText; color: Theme.gold; strong: true }
            }

            Bar { id: bar; anchors.bottom: parent.bottom; width: parent.width; height: 30; widget: root.view.bar }
            Bar { anchors.fill: bar; widget: root.view.cycler; color: Theme.energy }
        }
    }
}
