import QtQuick
import Skarn.Ui

// A small number on a gold-rimmed pill, for the corner of a portrait or a tile.
RoundedBox {
    property alias text: number.text

    implicitWidth: Math.max(height + 6, number.implicitWidth + Theme.gap)
    implicitHeight: 28
    visible: text !== ""
    radius: height / 2
    color: Theme.night
    borderColor: Theme.gold
    borderWidth: 2

    BodyText {
        id: number

        anchors.centerIn: parent
        size: Theme.sizeSmall
        strong: true
    }
}
