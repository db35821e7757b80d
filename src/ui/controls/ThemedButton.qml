import QtQuick
import Skarn.Ui

// A button with a title and perhaps an icon. `primary` is for the one main action of a screen.
Pressable {
    id: root

    readonly property SimpleButton titled: widget as SimpleButton
    property string text: titled ? titled.label.text : ""
    property string icon: ""
    property bool primary: false
    property color color: primary ? Theme.gold : Theme.action
    property int textSize: 24

    implicitWidth: Math.max(200, metrics.advanceWidth + (icon !== "" ? 48 : 0) + 2 * Theme.margin)
    implicitHeight: 68

    TextMetrics {
        id: metrics

        font: title.font
        text: root.text
    }

    ButtonFace {
        anchors.fill: parent
        color: root.interactable ? root.color : Theme.disabled
    }

    Row {
        anchors.centerIn: parent
        spacing: Theme.gapSmall
        opacity: root.interactable ? 1 : 0.55

        Icon {
            anchors.verticalCenter: parent.verticalCenter
            visible: root.icon !== ""
            name: root.icon
        }

        BodyText {
            id: title

            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(Math.ceil(metrics.advanceWidth) + 2, root.width - Theme.margin - (root.icon !== "" ? 44 : 0))
            text: root.text
            size: root.textSize
            strong: true
            centered: true
            color: root.primary && root.interactable ? Theme.textOnGold : Theme.text
        }
    }
}
