import QtQuick
import Skarn.Ui

// A HUD's one line of advice, at the foot of its parent. A notice that the battle is waiting takes its place meanwhile.
ThemedPanel {
    id: root

    required property GamePlayHUD hud

    anchors.horizontalCenter: parent.horizontalCenter
    anchors.bottom: parent.bottom
    anchors.bottomMargin: Theme.margin
    width: Math.min(parent.width - 320, metrics.advanceWidth + 3 * Theme.margin)
    height: 60
    widget: hud.messageRoot
    sunken: true
    radius: height / 2
    frameColor: Theme.goldDark
    frameWidth: 2
    visible: hud.messageRoot.active && !hud.waitingRoot.active

    TextMetrics {
        id: metrics

        font: message.font
        text: message.text
    }

    BodyText {
        id: message

        anchors.fill: parent
        anchors.leftMargin: Theme.margin
        anchors.rightMargin: Theme.margin
        widget: root.hud.messageText
        size: 24
        strong: true
        centered: true
    }
}
