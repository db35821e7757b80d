import QtQuick
import QtQuick.Layouts
import Skarn.Engine
import Skarn.Ui

// A modal panel in the middle of a shade. Its children are laid out in a column.
Item {
    id: root

    default property alias content: column.data
    required property ViewBase popup
    property string title: ""
    // Shown as a cross on the corner, unless something lies over the panel: only what is on top offers its controls.
    property ButtonWidget closeButton: null
    property bool covered: false
    property real panelWidth: 640

    Rectangle {
        anchors.fill: parent
        color: Theme.shade

        InputBlocker {}
    }

    ThemedPanel {
        id: panel

        anchors.centerIn: parent
        anchors.verticalCenterOffset: ribbon.visible ? 14 : 0
        width: root.panelWidth
        height: column.y + column.implicitHeight + 36
        scale: (0.85 + 0.15 * root.popup.view.progress) * Math.min(1, (root.height - 70) / height)
        frameColor: Theme.goldDark
        frameWidth: 3
        radius: 22

        ColumnLayout {
            id: column

            x: 36
            y: ribbon.visible ? 56 : 36
            width: parent.width - 2 * x
            spacing: 22
        }

        ThemedPanel {
            id: ribbon

            anchors.horizontalCenter: parent.horizontalCenter
            y: -height / 2
            width: Math.min(panel.width - 130, Math.max(300, metrics.advanceWidth + 80))
            height: 64
            visible: root.title !== ""
            frameColor: Theme.gold
            radius: height / 2

            TextMetrics {
                id: metrics

                font: heading.font
                text: root.title
            }

            TitleText {
                id: heading

                anchors.fill: parent
                anchors.leftMargin: Theme.margin
                anchors.rightMargin: Theme.margin
                text: root.title
                size: 32
                centered: true
            }
        }

        IconButton {
            x: parent.width - 42
            y: -18
            width: 56
            height: 56
            widget: root.closeButton
            visible: root.closeButton !== null && root.closeButton.active && !root.covered
            icon: "close"
            color: Theme.danger
        }
    }
}
