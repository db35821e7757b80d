import QtQuick
import Skarn.Ui

// A framed panel that stands out from the background, or with `sunken` a dark well within another panel.
WidgetItem {
    id: root

    property bool sunken: false
    property color frameColor: sunken ? Theme.faded(Theme.frame, 0.35) : Theme.frame
    property real frameWidth: sunken ? 1 : 2
    property real radius: Theme.radius

    RoundedBox {
        y: 6
        width: parent.width
        height: parent.height
        visible: !root.sunken
        radius: root.radius
        color: Theme.shadow
    }

    RoundedBox {
        anchors.fill: parent
        radius: root.radius
        borderColor: root.frameColor
        borderWidth: root.frameWidth
        color: root.sunken ? Theme.well : Theme.panelTop
        bottomColor: root.sunken ? Theme.well : Theme.panelBottom
    }

    RoundedBox {
        anchors.fill: parent
        anchors.margins: 5
        visible: !root.sunken
        radius: root.radius - 4
        color: Theme.clear
        borderColor: Theme.faded(root.frameColor, 0.3)
    }
}
