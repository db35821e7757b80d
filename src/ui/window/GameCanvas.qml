import QtQuick
import Skarn.Engine
import Skarn.Ui

// The root of the window: its children draw the world, and the interface lies over them.
// The interface is laid out on at least 1280 by 720 units, and grows along one side to fill any window.
Item {
    id: root

    default property alias world: worldLayer.data
    // Drawn over the interface.
    property alias overlay: overlayLayer.data
    required property UIManager manager
    required property Input input
    readonly property real unit: Math.max(0.1, Math.min(width / 1280, height / 720))

    Binding {
        target: Theme
        property: "pixelScale"
        value: root.unit * root.Screen.devicePixelRatio
    }

    Binding {
        target: root.Window.window
        property: "color"
        value: Theme.night
    }

    Item {
        id: worldLayer

        anchors.fill: parent
    }

    Item {
        width: root.width / root.unit
        height: root.height / root.unit
        scale: root.unit
        transformOrigin: Item.TopLeft

        TouchPad {
            anchors.fill: parent
            widget: root.input.world
        }

        ViewStack {
            anchors.fill: parent
            manager: root.manager
        }

        InputBlocker {
            visible: !root.input.touchEnabled
        }

        Item {
            id: overlayLayer

            anchors.fill: parent
        }
    }
}
