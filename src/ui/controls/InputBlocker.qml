import QtQuick

// Keeps touches and the wheel from whatever lies below.
MouseArea {
    anchors.fill: parent
    acceptedButtons: Qt.AllButtons
    onWheel: wheel => { wheel.accepted = true }
}
