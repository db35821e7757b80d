import QtQuick
import QtQuick.Layouts
import Skarn.Ui
import Skarn.Screens

PopupFrame {
    id: root

    required property GearInfoPopUp view

    popup: view
    title: view.nameText.text
    closeButton: view.closeButton
    panelWidth: 760

    RowLayout {
        spacing: Theme.margin

        GearTile {
            implicitWidth: 200
            implicitHeight: 200
            widget: root.view.gearItem
        }

        ScrollPane {
            Layout.fillWidth: true
            implicitHeight: Math.min(contentHeight, 380)
            widget: root.view.contentScroller
            contentHeight: texts.height

            Column {
                id: texts

                width: parent.width - Theme.gap
                spacing: Theme.gap

                BodyText {
                    width: parent.width
                    widget: root.view.indicatorsText
                    color: Theme.good
                    size: 24
                    strong: true
                    wrapMode: Text.Wrap
                }

                BodyText {
                    width: parent.width
                    widget: root.view.descriptionText
                    color: Theme.textDim
                    wrapMode: Text.Wrap
                }
            }
        }
    }
}
