import QtQuick
import Skarn.App
import Skarn.Ui

// One entry of the debug panel.
Item {
    id: root

    required property DebugRow item

    height: Theme.touchSize

    ThemedButton {
        widget: root.item.button
        anchors.fill: parent
        text: root.item.title.text
        textSize: Theme.sizeBody
    }

    BodyText {
        widget: root.item.title
        anchors.left: parent.left
        anchors.right: field.left
        anchors.rightMargin: Theme.gapSmall
        height: parent.height
        visible: !root.item.button.active
    }

    ThemedTextField {
        id: field

        widget: root.item.field
        anchors.right: parent.right
        width: 280
    }

    ThemedSwitch {
        widget: root.item.toggle
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
    }
}
