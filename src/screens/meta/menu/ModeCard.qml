import QtQuick
import Skarn.Engine
import Skarn.Ui

// A game mode: a scene with one or two figures, over its name and a line about it.
PanelButton {
    id: root

    property string scene: ""
    property string figure: ""
    property string rival: ""
    property string title: ""
    property string text: ""

    Item {
        anchors.fill: parent
        anchors.margins: 7
        opacity: root.interactable ? 1 : 0.4

        Image {
            id: landscape

            width: parent.width
            height: parent.height - 170
            source: Pictures.url(root.scene)
            sourceSize.width: 1000
            fillMode: Image.PreserveAspectCrop

            Picture {
                anchors.bottom: parent.bottom
                x: root.rival === "" ? (parent.width - width) / 2 : -10
                width: Math.min(parent.height, parent.width * (root.rival === "" ? 0.95 : 0.62))
                height: width
                key: root.figure
            }

            Picture {
                anchors.bottom: parent.bottom
                x: parent.width - width + 10
                width: Math.min(parent.height, parent.width * 0.62)
                height: width
                key: root.rival
                mirror: true
            }
        }

        TitleText { y: landscape.height + 10; width: parent.width; text: root.title; centered: true }

        BodyText {
            x: Theme.gap
            y: landscape.height + 64
            width: parent.width - 2 * x
            height: 92
            text: root.text
            size: 20
            color: Theme.textDim
            centered: true
            wrapMode: Text.Wrap
        }
    }
}
