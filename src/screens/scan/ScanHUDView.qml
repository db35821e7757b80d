import QtQuick
import Skarn.Screens
import Skarn.Ui

Item {
    id: root

    required property ScanHUD view

    Viewfinder {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -Theme.gap
    }

    IconButton {
        x: Theme.margin
        y: Theme.margin
        widget: root.view.exitButton
        icon: "back"
    }

    IconButton {
        x: parent.width - width - Theme.margin
        y: Theme.margin
        widget: root.view.helpButton
        icon: "help"
    }

    BodyText {
        x: 120
        y: Theme.margin
        width: parent.width - 2 * x
        height: Theme.touchSize
        text: qsTrId("SCR_SCAN_START_TEXT")
        size: 26
        strong: true
        centered: true
        outlined: true
    }

    HudMessage { hud: root.view }
}
