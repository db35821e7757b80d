pragma ComponentBehavior: Bound
import QtQuick
import Skarn.Ui
import Skarn.Screens

ChoiceSheet {
    id: root

    required property SelectCharacterPopup view

    popup: view
    title: qsTrId("PUP_CHOOSE_HERO")
    sheetWidth: 1300
    // Below the HUD's band, so that the hint to place a hero stays in sight above the choice.
    sheetHeight: height - Theme.hudBand - Theme.margin

    ThemedGrid {
        id: grid
        anchors.fill: parent
        anchors.bottomMargin: select.height + Theme.gap
        widget: root.view.selectCharItems
        minimumCellWidth: 140
        cellHeight: cellWidth + 44

        delegate: PanelButton {
            id: tile

            required property SelectCharItem item

            width: grid.cellWidth - 10
            height: grid.cellHeight - 12
            widget: item
            selected: item.isSelect

            Portrait {
                id: portrait
                x: Theme.gapSmall
                y: Theme.gapSmall
                width: parent.width - 2 * x
                height: width
                picture: tile.item.portrait
                color: tile.selected ? Theme.gold : Theme.tintOr(tile.item.tint, Theme.frame)
            }
            BodyText {
                anchors.fill: parent
                anchors.margins: Theme.gapSmall
                anchors.topMargin: portrait.y + portrait.height + 2
                widget: tile.item.nameText.text !== "" ? tile.item.nameText : tile.item.charTitle
                size: 15
                wrapMode: Text.Wrap
                maximumLineCount: 2
                lineHeight: 0.85
                strong: true
                centered: true
            }
        }
    }
    ThemedButton {
        id: select
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        width: 280
        widget: root.view.selectButton
        text: qsTrId("PUP_SELECT_HERO_BTN")
        primary: true
    }
}
