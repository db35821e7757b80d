import QtQuick
import Skarn.Ui

// A banner that takes no input, so that the player can still leave.
Item {
    id: root

    required property BadConnectionPopup view

    ThemedPanel {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 90 + 30 * root.view.view.progress
        width: row.width + 2 * Theme.margin
        height: 60
        radius: height / 2
        frameColor: Theme.danger

        Row {
            id: row

            anchors.centerIn: parent
            spacing: Theme.gap

            Icon { name: "offline" }
            BodyText { height: 36; text: qsTrId("UI_BAD_CONNECTION"); strong: true }
        }
    }
}
