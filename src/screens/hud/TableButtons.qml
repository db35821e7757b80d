import QtQuick
import Skarn.Ui
import Skarn.Screens

// The column of a HUD's buttons in the lower left corner. Its children go above the two that every HUD has.
Column {
    id: root

    default property alias extras: extraColumn.data
    required property TableHUD hud

    anchors.left: parent.left
    anchors.bottom: parent.bottom
    anchors.leftMargin: Theme.gap
    anchors.bottomMargin: Theme.margin
    spacing: Theme.gap

    Column {
        id: extraColumn
        spacing: Theme.gap
    }
    IconButton {
        widget: root.hud.helpButton
        icon: "help"
    }
    IconButton {
        widget: root.hud.exitButton
        icon: "exit"
    }
}
