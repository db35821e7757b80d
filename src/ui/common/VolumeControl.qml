import QtQuick
import QtQuick.Layouts
import Skarn.Ui

RowLayout {
    id: root

    required property VolumeIndicator widget
    property string icon: "sound"

    visible: widget.active
    spacing: Theme.gap

    IconButton {
        widget: root.widget.volumeBtn
        icon: root.icon

        RoundedBox {
            anchors.centerIn: parent
            width: 52
            height: 6
            radius: 3
            rotation: -45
            visible: root.widget.offImage.active
            color: Theme.danger
        }
    }

    ThemedSlider {
        Layout.fillWidth: true
        widget: root.widget.volumeSlider
    }
}
