import QtQuick
import Skarn.Ui
import Skarn.Screens

Item {
    id: root

    required property TutorialPreviewScreen view

    ThemedPanel {
        x: root.view.onRight ? parent.width - width - Theme.margin : Theme.margin
        y: 132
        width: 420
        height: pane.y + pane.height + Theme.margin
        frameColor: Theme.goldDark

        InputBlocker {}

        Portrait { x: 20; y: 20; width: 64; height: 64; picture: root.view.portrait }
        TitleText { x: 98; y: 20; width: 270; height: 64; widget: root.view.nameText; size: Theme.sizeHeading }

        IconButton {
            x: parent.width - 40
            y: -12
            width: 52
            height: 52
            widget: root.view.exitButton
            icon: "close"
            color: Theme.danger
        }

        ScrollPane {
            id: pane

            x: 20
            y: 98
            width: parent.width - 2 * x
            height: Math.min(contentHeight, 280)
            widget: root.view.contentScroller
            contentHeight: explanation.height

            BodyText { id: explanation; width: parent.width; widget: root.view.contentText; size: 20; wrapMode: Text.Wrap }
        }
    }
}
