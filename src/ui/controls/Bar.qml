import QtQuick
import Skarn.Engine
import Skarn.Ui

// Shows the fill amount of an image widget, or `amount`.
WidgetItem {
    id: root

    readonly property ImageWidget image: widget as ImageWidget
    readonly property ProgressBarHorizontalFiller filler: widget as ProgressBarHorizontalFiller
    property real amount: image ? image.fill : 0
    property color color: widget ? Theme.tintOr(widget.tint, Theme.gold) : Theme.gold
    property bool fromRight: filler ? filler.fromRight : false
    // Off for a bar that lies over another.
    property bool framed: true
    // Off for a frame whose fill lies over it.
    property bool filled: true

    implicitWidth: 240
    implicitHeight: 24

    RoundedBox {
        anchors.fill: parent
        visible: root.framed
        radius: height / 2
        color: Theme.well
        borderColor: Theme.frame
        borderWidth: 2
    }

    RoundedBox {
        visible: root.filled
        x: root.fromRight ? root.width - width - 3 : 3
        anchors.verticalCenter: parent.verticalCenter
        width: (root.width - 6) * root.amount
        height: Math.min(root.height - 6, width * 2)
        radius: height / 2
        color: Qt.lighter(root.color, 1.3)
        bottomColor: Qt.darker(root.color, 1.25)
    }
}
