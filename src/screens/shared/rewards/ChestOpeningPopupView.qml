import QtQuick
import Skarn.Engine
import Skarn.Ui
import Skarn.Screens

Item {
    id: root

    required property ChestOpeningPopup view

    Backdrop { key: "backgrounds/library"; dim: 0.65 }

    Item {
        id: stage

        anchors.centerIn: parent
        anchors.verticalCenterOffset: -56
        width: 640
        height: 640
        visible: root.view.openSachet.active

        Halo { size: 560; color: root.view.chestNameText.tint }
        Picture { anchors.centerIn: parent; width: 320; height: 320; widget: root.view.openSachet.chestImage }
        SceneView { anchors.fill: parent; stage: root.view.openSachet.chestOpeningVFX }
    }

    TouchPad {
        anchors.fill: parent
        widget: root.view.openSachet.swipeArea
        enabled: stage.visible
    }

    WidgetItem {
        anchors.fill: parent
        anchors.margins: Theme.margin
        widget: root.view.objectsToHide

        TitleText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.view.chestNameText.text
            size: 48
        }

        IconButton {
            anchors.right: parent.right
            widget: root.view.exitButton
            icon: "close"
            color: Theme.danger
        }

        Icon {
            id: hand

            property real sweep

            x: parent.width / 2 - 170 + 280 * sweep
            y: parent.height / 2 + 10
            name: "hand"
            size: 72
            opacity: Math.sin(sweep * Math.PI)

            NumberAnimation on sweep {
                running: hand.visible
                from: 0
                to: 1
                duration: 1400
                loops: Animation.Infinite
                easing.type: Easing.InOutQuad
            }
        }

        BodyText {
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height / 2 + 120
            text: qsTrId("CHEST_SWIPE_HINT")
            size: 26
            strong: true
            outlined: true
        }

        RewardRow {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: -Theme.gap
            width: 640
            widget: root.view.chests
        }

        ThemedButton {
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            widget: root.view.openAllButton
            text: qsTrId("CHEST_OPEN_ALL")
            primary: true
        }
    }
}
