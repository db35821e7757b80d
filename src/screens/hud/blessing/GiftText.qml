import QtQuick
import Skarn.Engine
import Skarn.Ui

// One line of what a tap gave.
Row {
    id: root

    required property LabelWidget label
    property string icon: ""
    property color color: Theme.goldLight
    readonly property bool isMiss: label.style === "miss"

    visible: label.active
    spacing: 4

    Icon {
        visible: root.icon !== "" && !root.isMiss
        name: root.icon
        size: 48
    }
    BodyText {
        height: 48
        text: (root.label.style === "gain" ? "+" : "") + root.label.text
        size: 42
        strong: true
        outlined: true
        color: root.isMiss ? Theme.danger : root.color
    }
}
