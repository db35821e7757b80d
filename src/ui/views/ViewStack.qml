import QtQuick
import Skarn.Ui

// Draws the views of the UI manager. A view's QML exists only while it can be seen.
Item {
    id: root

    required property UIManager manager

    Repeater {
        model: root.manager.views.model

        Loader {
            required property ViewEntry item
            readonly property bool isNeeded: item.view.view.shown || item.view.view.progress > 0

            function follow() {
                if (isNeeded)
                    setSource(item.view.qmlFile, { view: item.view })
                else
                    setSource("")
            }

            anchors.fill: parent
            z: item.layer * 1e6 + item.view.showOrder
            enabled: item.view.view.shown
            // A leaving view lingers, so that the world does not shine through a change of screens.
            opacity: Math.min(1, item.view.view.progress * (enabled ? 1 : 3))
            onIsNeededChanged: follow()
            Component.onCompleted: if (isNeeded && status === Loader.Null) follow()
        }
    }
}
