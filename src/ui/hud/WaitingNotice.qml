import QtQuick
import Skarn.Ui

// Says what a battle is waiting for, high over the table, so that the fighters and the HUD's buttons stay in sight.
ThemedPanel {
    id: root

    required property GamePlayHUD hud

    anchors.horizontalCenter: parent.horizontalCenter
    width: Math.min(parent.width - 480, metrics.advanceWidth + ring.width + 3 * Theme.margin)
    height: 72
    widget: hud.waitingRoot
    frameColor: Theme.goldDark
    radius: height / 2

    TextMetrics {
        id: metrics

        font: notice.font
        text: notice.text
    }

    RuneRing {
        id: ring

        anchors.left: parent.left
        anchors.leftMargin: Theme.margin
        anchors.verticalCenter: parent.verticalCenter
        widget: root.hud.waitingRing
        width: 44
        gemCount: 10
    }

    BodyText {
        id: notice

        anchors.left: ring.right
        anchors.right: parent.right
        anchors.leftMargin: Theme.gap
        anchors.rightMargin: Theme.margin
        anchors.verticalCenter: parent.verticalCenter
        widget: root.hud.waitingText
        size: Theme.sizeHeading
        strong: true
        color: Theme.goldLight
    }
}
