import QtQuick
import Skarn.Engine
import Skarn.Ui

// Makes whatever it holds the face of a button or toggle widget, and dips while it is pressed.
WidgetItem {
    id: root

    default property alias face: faceItem.data
    readonly property ButtonWidget button: widget as ButtonWidget
    readonly property ToggleWidget toggle: widget as ToggleWidget
    readonly property bool interactable: button ? button.interactable : !toggle || toggle.interactable
    readonly property bool pressed: area.pressed
    readonly property bool down: area.pressed && area.containsMouse && interactable
    property real pressedScale: 0.94
    // A tab that hugs the window's edge reaches no further than its face, so that it covers nothing beside it.
    property real touchWidth: Math.max(width, Theme.touchSize)

    // For a control that changes only the look, and so has no widget.
    signal clicked()

    implicitWidth: Theme.touchSize
    implicitHeight: Theme.touchSize

    // Larger than a small face, so that a finger can always hit it.
    MouseArea {
        id: area

        anchors.centerIn: parent
        width: root.touchWidth
        height: Math.max(root.height, Theme.touchSize)
        cursorShape: root.interactable ? Qt.PointingHandCursor : Qt.ArrowCursor
        onPressed: if (root.button) root.button.press()
        onReleased: if (root.button) root.button.release()
        onCanceled: if (root.button) root.button.release()
        onClicked: {
            if (root.button)
                root.button.click()
            else if (root.toggle)
                root.toggle.click()
            else
                root.clicked()
        }
    }

    Item {
        id: faceItem

        anchors.fill: parent
        scale: root.down ? root.pressedScale : 1

        Behavior on scale {
            NumberAnimation { duration: Theme.quick; easing.type: Easing.OutBack }
        }
    }
}
