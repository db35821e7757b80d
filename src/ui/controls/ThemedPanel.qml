import QtQuick
import Skarn.Ui

// A framed panel that stands out from the background, or with `sunken` a dark well within another panel.
WidgetItem {
    id: root

    property bool sunken: false
    property color frameColor: sunken ? Theme.faded(Theme.frame, 0.35) : Theme.frame
    property real frameWidth: sunken ? 1 : 2
    property real radius: Theme.radius

    Rectangle {
        y: 6
        width: parent.width
        height: parent.height
        visible: !root.sunken
        radius: root.radius
        color: Theme.shadow
    }

    Rectangle {
        anchors.fill: parent
        radius: root.radius
        border.color: root.frameColor
        border.width: root.frameWidth
        gradient: Gradient {
            GradientStop { position: 0; color: root.sunken ? Theme.well : Theme.panelTop }
            GradientStop { position: 1; color: root.sunken ? Theme.well : Theme.panelBottom }
        }
    }

    Rectangle {
        anchors.fill: parent
        anchors.margins: 5
        visible: !root.sunken
        radius: root.radius - 4
        color: Theme.clear
        border.color: Theme.faded(root.frameColor, 0.3)
    }
}
