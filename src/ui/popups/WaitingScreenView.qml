import QtQuick
import Skarn.Ui

Rectangle {
    id: root

    required property WaitingScreen view

    color: Theme.shade

    InputBlocker {}

    RuneRing {
        id: wheel

        anchors.centerIn: parent
        anchors.verticalCenterOffset: -30
        widget: root.view.outerRing
        width: 124
        gemCount: 12
    }

    RuneRing {
        anchors.centerIn: wheel
        widget: root.view.innerRing
        width: 64
        gemCount: 6
        color: Theme.energy
        clockwise: false
    }

    TitleText {
        id: message

        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height / 2 + 70
        width: 800
        widget: root.view.messageText
        size: Theme.sizeHeading
        centered: true
        wrapMode: Text.Wrap
    }

    // Under the words that it answers, clear of whatever the screen beneath has in its corners.
    IconButton {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: message.bottom
        anchors.topMargin: Theme.margin
        widget: root.view.exitButton
        icon: "exit"
    }
}
