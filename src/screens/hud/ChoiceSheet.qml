import QtQuick
import Skarn.Ui

// A choice that has to be made, rising from the foot of the screen. It leaves the table in sight and the HUD's
// buttons in reach, so that the player can still leave.
Item {
    id: root

    default property alias content: body.data
    required property ViewBase popup
    property string title: ""
    property real sheetWidth: 600
    property real sheetHeight: 300
    readonly property real buttonColumn: 100

    ThemedPanel {
        id: sheet
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20 - 80 * (1 - root.popup.view.progress)
        width: Math.min(root.sheetWidth, root.width - 2 * root.buttonColumn)
        height: root.sheetHeight
        frameColor: Theme.goldDark
        frameWidth: 3
        radius: 22

        InputBlocker {}
        Item {
            id: body
            anchors.fill: parent
            anchors.margins: 20
            anchors.topMargin: 38
        }
        ThemedPanel {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.verticalCenter: parent.top
            width: heading.width + 80
            height: 52
            frameColor: Theme.gold
            radius: height / 2

            TitleText {
                id: heading
                anchors.centerIn: parent
                text: root.title
                size: Theme.sizeHeading
            }
        }
    }
}
