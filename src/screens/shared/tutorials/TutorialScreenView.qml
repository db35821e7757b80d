import QtQuick
import QtQuick.Layouts
import Skarn.Engine
import Skarn.Ui
import Skarn.Screens

PopupFrame {
    id: root

    required property TutorialScreen view

    popup: view
    title: qsTrId("TUTORIAL_TITLE")
    closeButton: view.exitButton
    panelWidth: 1000

    Rectangle {
        Layout.fillWidth: true
        implicitHeight: 300
        color: Theme.frame

        Image {
            anchors.fill: parent
            anchors.margins: 2
            source: root.view.background.source
            fillMode: Image.PreserveAspectCrop

            Rectangle { anchors.fill: parent; color: Theme.faded(Theme.night, 0.4) }
        }

        Row {
            anchors.centerIn: parent
            spacing: Theme.gap

            Repeater {
                model: root.view.pageImages.model

                Picture {
                    required property ImageWidget item
                    readonly property bool isSign: item.style === "icons/arrow" || item.style === "icons/plus"
                    readonly property bool isCard: item.style.startsWith("cards/")

                    widget: item
                    width: isSign ? 64 : isCard ? 180 : item.style.startsWith("heroes/") ? 280 : 150
                    height: 280
                }
            }
        }

        Loader {
            anchors.fill: parent
            source: root.view.preparePage === "" ? "" : root.view.preparePage + ".qml"
        }
    }

    Paragraph {
        Layout.preferredHeight: 96
        widget: root.view.pageText
    }

    Item {
        Layout.fillWidth: true
        implicitHeight: 68

        IconButton { width: 120; widget: root.view.leftButton; icon: "left" }

        PageDots { anchors.centerIn: parent; widget: root.view.pageDotsList }

        IconButton {
            anchors.right: parent.right
            width: 120
            widget: root.view.rightButton
            visible: !root.view.playButton.active
            icon: "right"
        }

        ThemedButton { anchors.right: parent.right; widget: root.view.playButton; primary: true }
    }
}
