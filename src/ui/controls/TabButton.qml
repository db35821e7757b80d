import QtQuick
import Skarn.Ui

// One of several choices, lit while it is the chosen one.
PanelButton {
    id: root

    property string text: ""

    implicitWidth: 180
    selected: toggle !== null && toggle.on

    BodyText {
        anchors.fill: parent
        anchors.margins: Theme.gap
        text: root.text
        color: root.selected ? Theme.goldLight : Theme.textDim
        strong: true
        centered: true
    }
}
