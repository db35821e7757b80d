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

    HudMessage { hud: root.view }
}
