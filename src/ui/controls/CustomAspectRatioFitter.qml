import QtQuick

// The largest item of a given shape that fits its parent, centred in it.
Item {
    property real aspectRatio: 1

    anchors.centerIn: parent
    width: Math.min(parent.width, parent.height * aspectRatio)
    height: width / aspectRatio
}
