import QtQuick
import Skarn.Ui

// The arrow of a blessing gauge: a needle with a halo, at a place from -1 to 1 of its parent's width.
WidgetItem {
    id: root

    property real place: 0
    property color color: Theme.paper

    x: parent.width * (1 + place) / 2
    y: -8
    height: parent.height + 16

    RoundedBox {
        anchors.centerIn: parent
        width: 26
        height: parent.height
        radius: 13
        color: Theme.faded(root.color, 0.25)
    }
    RoundedBox {
        anchors.centerIn: parent
        width: 12
        height: parent.height
        radius: 6
        color: root.color
        borderColor: Theme.night
        borderWidth: 2
    }
    RoundedBox {
        x: -width / 2
        y: -8
        width: 20
        height: 20
        rotation: 45
        radius: 3
        color: root.color
        borderColor: Theme.night
        borderWidth: 2
    }
}
