import QtQuick
import Skarn.Engine
import Skarn.Ui

// An icon and a short value on a dark pill: coins, tokens, a statistic.
WidgetItem {
    id: root

    readonly property BaseCounter counter: widget as BaseCounter
    readonly property FragmentCounter fragments: widget as FragmentCounter
    property LabelWidget label: counter ? counter.counterText : widget as LabelWidget
    property string text: label ? label.text : ""
    property string icon: ""
    property color textColor: label ? Theme.tintOr(label.tint, Theme.text) : Theme.text

    implicitWidth: Math.max(2.2 * height, value.implicitWidth + height + 22)
    implicitHeight: 46

    ThemedPanel {
        anchors.fill: parent
        anchors.leftMargin: 6
        anchors.topMargin: 2
        anchors.bottomMargin: 2
        sunken: true
        radius: height / 2
    }

    Icon {
        widget: root.fragments ? root.fragments.image : null
        name: root.icon
        size: root.height
    }

    BodyText {
        id: value

        x: root.height + (root.width - root.height - 10 - width) / 2
        height: parent.height
        text: root.text
        color: root.textColor
        size: Math.round(root.height * 0.48)
        strong: true
    }
}
