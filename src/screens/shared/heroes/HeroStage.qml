import QtQuick
import Skarn.Engine
import Skarn.Ui
import Skarn.Screens

// Draws a LibraryCharacterView in a glow of the hero's class colour.
Item {
    id: root

    required property LibraryCharacterView hero

    Halo {
        size: Math.min(root.width, root.height) * 1.05
        color: Theme.tintOr(root.hero.classColor, Theme.frame)
    }

    SceneView { anchors.fill: parent; stage: root.hero }
    Picture { anchors.fill: parent; anchors.margins: Theme.margin; widget: root.hero.cardImage }
    TouchPad { anchors.fill: parent; widget: root.hero.dragArea }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        spacing: Theme.gap

        TabButton { width: 200; widget: root.hero.btnNormalView; text: root.hero.normalTitle.text }
        TabButton { width: 200; widget: root.hero.btnLegendaryView; text: root.hero.legendaryTitle.text }
    }
}
